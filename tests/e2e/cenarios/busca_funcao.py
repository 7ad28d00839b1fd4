"""The feature search: typed without accents, part of a name finds the
oscillator "Índice de Força Relativa - IFR" and its help entry; the first
row opens the study, which asks its period and lines and goes to the first
auxiliary pane; a text of fewer than 3 letters asks for more."""
import re

from quorvex_e2e import abre_offline, espera, responde

IFR = "Índice de Força Relativa - IFR"


def digita_busca(s, texto):
    caixa = s.espera_controle(nome="txtBuscaEstudos")
    s.clica(caixa)
    s.espera_foco(nome="txtBuscaEstudos")
    s.tecla("End", "shift+Home")
    s.digita(texto)
    # The list follows each key: it is read once the box shows every key
    # typed (under load the program takes them a while after they are sent).
    s.espera_controle(nome="txtBuscaEstudos", texto=f"^{re.escape(texto)}$")


def lista_visivel(s):
    return espera(lambda: [c for c in s.procura(nome="lstEstudos") if c.altura > 0], 10, "a lista da busca")[0]


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("duas letras: a busca pede ao menos 3"):
        digita_busca(s, "fo")
        lista = lista_visivel(s)
        s.captura_janela(janela, "duas_letras")
        assert lista.altura < 40, lista
    with s.passo("'forca relativa' acha o IFR e a sua ajuda; a primeira linha abre o estudo"):
        digita_busca(s, "forca relativa")
        # Two rows now: the study, then its help entry.
        lista = espera(lambda: [c for c in s.procura(nome="lstEstudos", no_lugar=True) if c.altura >= 40], 10,
                       "duas linhas")[0]
        s.captura_janela(janela, "duas_linhas")
        linha = (lista.altura - 6) // 2
        s.aponta(lista.x + lista.largura // 2, lista.y + 3 + linha // 2)
        s.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        responde(s, f"Variável 1 - {IFR}", "9", espera_fechar=False)
        responde(s, "Reta de Sobre-Venda", "25", espera_fechar=False)
        responde(s, "Reta de Sobre-Compra", "75", espera_fechar=False)
        espera(lambda: s.config("P2(0)", "1-1").startswith(IFR + "{[9_0_0_0_25_75_"), 10,
               "IFR gravado no painel 0")
        s.espera_controle(nome="P2_0")
        s.captura_janela(janela, "ifr")
