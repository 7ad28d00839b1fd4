"""The automatic analysis switched on from the Estudos menu on the demo
chart: the warning is confirmed, the options dialog keeps its proposed
design options (automatic term, Fibonacci with its mirror and fan,
triangles and head-and-shoulders of term 0), which are the chart's own and
not a preference for the next start, and the chart shows the analysis' own
Fibonacci; the drawings an earlier session left for IBOV stay as they were,
in the store and on the chart."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

Q = "\u2021"  # the separator of the stored lists
FIBO = "00DIÁ.100@02/01/24-120000|150@01/03/24_130000"
RETA = "00DIÁ.100@02/01/24-118000|150@01/03/24_125000*1#255"
LISTAS = ("Objetos-Fibo", "Objetos-Retas", "Objetos-Ult")


def cenario(s):
    s.grava_config("Objetos-Fibo", "IBOV-", "_" + Q + FIBO)
    s.grava_config("Objetos-Retas", "IBOV-", "_" + Q + RETA)
    s.grava_config("Objetos-Ult", "IBOV-", "_" + Q + "Fibo0001" + Q + "Linh0001")
    with s.passo("gráfico OFF - LINE com um Fibonacci e uma linha guardados"):
        janela = abre_offline(s)
        s.ativa(janela)
        antes = s.captura_janela(janela, "grafico")
        desenhos = {lista: s.config(lista, "IBOV-") for lista in LISTAS}
    with s.passo("Estudos > Auto Análise: o aviso é confirmado"):
        escolhe_menu(s, janela, 4, "mnuEstudos0")
        s.espera_janela("^ATENÇÃO - Auto Análise$", 15)
        s.clica(texto="^Sim$", titulo="^ATENÇÃO - Auto Análise$")
    with s.passo("as opções propostas são confirmadas"):
        s.espera_janela("^Auto Análise - Funções$", 15)
        s.espera_controle(nome="chkFunc0", marcado=True)
        s.espera_controle(nome="optTri1", marcado=True)
        s.captura("opcoes-auto-analise")
        s.clica(nome="cmdOK")
        s.espera_sem_janela("^Auto Análise - Funções$")
        espera(lambda: s.config("AutoAnal_TRI", "1") == "0", 10, "o estilo dos triângulos")
        assert s.config("Pref", "AutoAnal") is None
    with s.passo("o gráfico mostra a análise automática"):
        def diferente():
            depois = s.captura_janela(janela, "analise")
            return s.pixels_diferentes(antes, depois) > 500
        espera(diferente, 20, "o gráfico mostrar a análise", intervalo=1.0)
        for lista in LISTAS:
            assert s.config(lista, "IBOV-") == desenhos[lista], f"os desenhos do usuário mudaram ({lista})"
        assert FIBO in (desenhos["Objetos-Fibo"] or ""), "o Fibonacci do usuário não estava guardado"
    with s.passo("fechar"):
        fecha_programa(s, janela)
