"""A second chart window: the program started again while a chart is open
runs as a process of its own (borvel_2) and opens its own chart; closing
every window leaves no process behind."""
from quorvex_e2e import abre_offline, espera, Esperado, FalhaCenario

GRAFICO = r"\((D|S|M|\d+)\) - "


def cenario(s):
    with s.passo("gráfico do IBOV"):
        primeira = abre_offline(s)
    with s.passo("o programa iniciado de novo abre o lançador da janela 2"):
        s.inicia()
        espera(lambda: "borvel_2" in s.nomes_dos_processos(), 60, "processo borvel_2")
        s.espera_janela("^Quorvex$", 60)
        s.espera_controle(texto="^G2$", titulo="^Quorvex$")
    with s.passo("OFF - LINE abre a segunda janela de gráfico"):
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        espera(lambda: len(s.janelas(GRAFICO)) >= 2, 40, "segunda janela de gráfico")
        s.captura("duas-janelas")
    with s.passo("fechar a janela 1 pelo X fecha as duas e não deixa processo"):
        s.fecha_pelo_x(primeira)
        s.espera_janela("^Pergunta$", 15)
        s.clica(texto="^Sim$", classe="QPushButton")
        espera(lambda: not s.janelas(GRAFICO), 30, f"nenhuma janela de gráfico (há {s.titulos()})")
        espera(lambda: not s.processos_do_programa(), 30,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
