"""A custom study whose code never ends, chosen for auxiliary pane 1: the
chart does not hang on it. Its evaluation stops at its deadline, the pane
shows "Recarregue o Estudo..." instead of a line, and the window keeps
answering: its menus open and the symbol box takes what is typed."""
import time

from paineis_e2e import grava_estudo_pers, grava_no_painel_1
from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera

# Each turn of the loop does much work for one step, as a study that
# rebuilds texts does: its step budget alone would hold the chart for
# minutes over the demo's bars.
DEFINICAO = ("@Graf@2@@Linha1@:Linha:Sem Fim:Tipo:Função:Func:Func = Fe_A\r\nDo\r\n"
             "x = Replace(Space(250); \" \"; \"ab\")\r\nLoop"
             ":Cor:Roxo:Estilo:0:Espessura:2@")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo sem fim na pasta de estudos"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Sem Fim", DEFINICAO)
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
    with s.passo("o estudo escolhido para o gráfico auxiliar 1"):
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")
        grava_no_painel_1(s, ": Sem Fim{[")
        inicio = time.monotonic()
    with s.passo('o painel espera com "Recarregue o Estudo..." e sem linha'):
        def mensagem():
            painel = s.espera_controle(nome="P2_0")
            tela = s.captura("sem_fim")
            return s.pixels_da_cor(tela, painel, "#000000", 0.0, 0.5) > 400 and \
                s.pixels_da_cor(tela, painel, "#800080") == 0
        espera(mensagem, 30, "a mensagem de espera no gráfico auxiliar 1")
        # Bounded by its deadline, not by a step budget per bar.
        assert time.monotonic() - inicio < 20, f"{time.monotonic() - inicio:.1f} s até a mensagem"
        s.captura_janela(janela, "estudo_sem_fim")
    with s.passo("a janela responde: os menus abrem e o ativo recebe o que se digita"):
        for rotulo in (0, 4):
            abre_menu(s, janela, rotulo)
            s.tecla("Escape")
            espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
        caixa = s.espera_controle(nome="txtTicker")
        s.clica(caixa)
        s.espera_foco(nome="txtTicker")
        s.tecla("End", "shift+Home")
        s.digita("PETR")
        espera(lambda: s.procura(nome="txtTicker", texto="^PETR"), 10, "o texto digitado no ativo")
