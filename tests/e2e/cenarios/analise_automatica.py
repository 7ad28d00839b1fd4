"""The automatic analysis switched on from the Estudos menu on the demo
chart: the warning is confirmed, the options dialog keeps its proposed
options (automatic term, Fibonacci with its mirror, triangles and
head-and-shoulders of every term) and the chart shows the analysis' own
Fibonacci; the user's stored drawings of the symbol stay as they were."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa


def cenario(s):
    with s.passo("gráfico OFF - LINE"):
        janela = abre_offline(s)
        s.ativa(janela)
        antes = s.captura_janela(janela, "grafico")
        desenhos = s.config("Objetos-Fibo", "IBOV-")
    with s.passo("Estudos > Auto Análise: o aviso é confirmado"):
        escolhe_menu(s, janela, 4, "mnuEstudos0")
        s.espera_janela("^ATENÇÃO - Auto Análise$", 15)
        s.clica(texto="^Sim$", titulo="^ATENÇÃO - Auto Análise$")
    with s.passo("as opções propostas são confirmadas"):
        s.espera_janela("^Auto Análise - Funções$", 15)
        s.espera_controle(nome="chkFibo", marcado=True)
        s.clica(nome="cmdOK")
        s.espera_sem_janela("^Auto Análise - Funções$")
        espera(lambda: s.config("Pref", "AutoAnal") == "A110TT", 10, "as opções lembradas")
    with s.passo("o gráfico mostra a análise automática"):
        def diferente():
            depois = s.captura_janela(janela, "analise")
            return s.pixels_diferentes(antes, depois) > 500
        espera(diferente, 20, "o gráfico mostrar a análise", intervalo=1.0)
        assert s.config("Objetos-Fibo", "IBOV-") == desenhos, "os desenhos do usuário mudaram"
    with s.passo("fechar"):
        fecha_programa(s, janela)
