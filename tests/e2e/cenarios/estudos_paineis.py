"""Studies in the auxiliary panes: Trix found through the study search goes
to the first pane, Momento, found the same way, to the pane chosen
in the target-pane dialog; the parameter prompt refuses a value that is no number
and keeps the one typed; after a restart both panes show their studies
again."""
import re

from quorvex_e2e import abre_offline, espera, responde

GRAFICO = r"^IBOV \(D\) - "


def texto_painel(s, painel):
    return s.config(f"P2({painel})", "1-1")


def escolhe_painel(s, titulo, botao):
    s.espera_janela(f"^{titulo}$", 15)
    s.clica(texto=f"^{botao}$", titulo=f"^{titulo}$")


def busca_trix(s):
    busca(s, "trix")


def busca(s, texto):
    caixa = s.espera_controle(nome="txtBuscaEstudos")
    s.clica(caixa)
    s.espera_foco(nome="txtBuscaEstudos")
    s.tecla("End", "shift+Home")
    s.digita(texto)
    # The list follows each key: it is read once the box shows every key
    # typed (under load the program takes them a while after they are sent).
    s.espera_controle(nome="txtBuscaEstudos", texto=f"^{re.escape(texto)}$")
    # Two rows found: the study ("Trix ... menu Estudos > Rastreadores de
    # Tendência") and its help entry.
    lista = espera(lambda: [c for c in s.procura(nome="lstEstudos", no_lugar=True) if c.altura >= 40], 10, "duas linhas na lista")
    # The list floats over the chart as a window of its own, which the
    # window manager does not frame: its first row is clicked where the map
    # places the list, once the screen shows the list there (under load the
    # map can name the list a moment before its window is up).
    linha = (lista[0].altura - 6) // 2
    s.aponta(lista[0].x + lista[0].largura // 2, lista[0].y + 3 + linha // 2)
    s.xdotool("click", "--repeat", "2", "--delay", "80", "1")


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("Trix pela busca de estudos: um período que não é número é recusado"):
        # No auxiliary pane is shown yet: the study goes to pane 0 unasked.
        busca_trix(s)
        responde(s, "Variável 1 - Trix", "abc", espera_fechar=False)
        s.espera_janela("^Valor inválido$", 15)
        s.espera_controle(texto="Apenas números inteiros devem ser utilizados")
        s.clica(texto="^OK$", titulo="^Valor inválido$")
        s.espera_sem_janela("^Valor inválido$")
        assert "Trix" not in texto_painel(s, 0), texto_painel(s, 0)
    with s.passo("Trix com 20 períodos vai para o gráfico auxiliar 1"):
        s.ativa(janela)
        busca_trix(s)
        responde(s, "Variável 1 - Trix", "20", espera_fechar=False)
        espera(lambda: texto_painel(s, 0) == "Trix{[20_0_0_0_0_0_]}", 10, "Trix gravado no painel 0")
        s.espera_controle(nome="P2_0")
        s.captura_janela(janela, "trix")
    with s.passo("Momento pela busca num novo gráfico auxiliar, escolhido no diálogo de painéis"):
        s.ativa(janela)
        busca(s, "momento")
        escolhe_painel(s, "Momento", "Novo Gráfico Auxiliar")
        responde(s, "Variável 1 - Momento", "7", espera_fechar=False)
        espera(lambda: texto_painel(s, 1) == "Momento{[7_0_0_0_0_0_]}", 10, "Momento gravado no painel 1")
        s.espera_controle(nome="P2_1")
        s.espera_controle(nome="cboGraf2z", texto="^2 Graf Horizontal$")
        s.captura_janela(janela, "momento")
    with s.passo("fechar e abrir de novo: os dois estudos voltam"):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Sim$")
        espera(lambda: not s.processos_do_programa(), 30, f"nenhum processo (restam {s.nomes_dos_processos()})")
        janela = abre_offline(s)
        assert texto_painel(s, 0) == "Trix{[20_0_0_0_0_0_]}", texto_painel(s, 0)
        assert texto_painel(s, 1) == "Momento{[7_0_0_0_0_0_]}", texto_painel(s, 1)
        assert s.config("Pref", "1-1-Graf2") == "5", s.config("Pref", "1-1-Graf2")
    with s.passo("o layout volta sozinho: Trix e Momento com seus períodos"):
        s.ativa(janela)
        s.espera_controle(nome="cboGraf2z", texto="^2 Graf Horizontal$")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^Trix \(20\)$")
        s.espera_controle(nome="lblTituloP2_1", texto=r"^MOMENTO \(7\)$")
        s.captura_janela(janela, "depois")
