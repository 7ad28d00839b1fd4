"""The Help menu of the chart: "Comandos Gerais" shows the chart's keyboard
commands, and "Sobre" says plainly that the about box is not there yet."""
from quorvex_e2e import abre_offline, escolhe_menu


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("Ajuda > Comandos Gerais mostra as teclas do gráfico"):
        escolhe_menu(s, janela, 8, "mnuAjuda4")
        s.espera_janela("^Ajuda - Comandos Gerais$", 20)
        s.captura("comandos-gerais")
        s.clica(texto="^OK$", titulo="^Ajuda - Comandos Gerais$")
        s.espera_sem_janela("^Ajuda - Comandos Gerais$", 15)
    with s.passo("Ajuda > Sobre avisa que o recurso ainda não existe"):
        escolhe_menu(s, janela, 8, "mnuAjuda27")
        s.espera_controle(texto="^Recurso ainda não disponível\\.$")
        s.captura("sobre")
        s.clica(texto="^OK$", classe="QPushButton")
