"""A second chart window: the program started again while a chart is open
runs as a process of its own (borvel_<n>, n from 2 up: a number that a
process of that name elsewhere on the machine holds is passed over) and
opens its own chart; closing every window leaves no process behind."""
import re

from quorvex_e2e import abre_offline, espera

GRAFICO = r"\((D|S|M|\d+)\) - "


def cenario(s):
    with s.passo("gráfico do IBOV"):
        primeira = abre_offline(s)
    with s.passo("o programa iniciado de novo abre o lançador da janela 2"):
        s.inicia()
        espera(lambda: any(re.fullmatch(r"borvel_\d+", n) for n in s.nomes_dos_processos()), 60,
               f"processo borvel_<n> (há {s.nomes_dos_processos()})")
        s.espera_janela("^Quorvex$", 60)
        s.espera_controle(texto=r"^G([2-9]|\d\d+)$", titulo="^Quorvex$")
    with s.passo("OFF - LINE abre a segunda janela de gráfico"):
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        espera(lambda: len(s.janelas(GRAFICO)) >= 2, 40, "segunda janela de gráfico")
        s.captura("duas-janelas")
    with s.passo("fechar a janela 1 pelo X fecha as duas e não deixa processo"):
        s.fecha_pelo_x(primeira)
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Sim$")
        espera(lambda: not s.janelas(GRAFICO), 30, f"nenhuma janela de gráfico (há {s.titulos()})")
        espera(lambda: not s.processos_do_programa(), 30,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
