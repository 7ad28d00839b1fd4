"""The Help menu of the chart: "Comandos Gerais" shows the chart's keyboard
commands, and "Sobre" opens the about box with the version, the contact
links and the contract that "VER CONTRATO" unfolds and folds again."""
from quorvex_e2e import abre_offline, escolhe_menu, espera

SOBRE = "^Sobre o Quorvex$"


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("Ajuda > Comandos Gerais mostra as teclas do gráfico"):
        escolhe_menu(s, janela, 8, "mnuAjuda4")
        s.espera_janela("^Ajuda - Comandos Gerais$", 20)
        s.captura("comandos-gerais")
        s.clica(texto="^OK$", titulo="^Ajuda - Comandos Gerais$")
        s.espera_sem_janela("^Ajuda - Comandos Gerais$", 15)
    with s.passo("Ajuda > Sobre abre a caixa Sobre"):
        escolhe_menu(s, janela, 8, "mnuAjuda27")
        s.espera_janela(SOBRE, 20)
        s.espera_controle(nome="lblRelease", texto=r"^Versão: \d+\.\d+\.\d+$", titulo=SOBRE)
        s.espera_controle(nome="lblEmail", titulo=SOBRE)
        s.captura("sobre")
    with s.passo("VER CONTRATO desdobra e recolhe o contrato"):
        s.clica(nome="lblAlt", titulo=SOBRE)
        s.espera_controle(nome="rtbContrato", na_tela=True, titulo=SOBRE)
        s.espera_controle(nome="lblAlt", texto="^ESCONDER CONTRATO$", titulo=SOBRE)
        s.captura("sobre-contrato")
        s.clica(nome="lblAlt", titulo=SOBRE)
        s.espera_controle(nome="lblAlt", texto="^VER CONTRATO$", titulo=SOBRE)
        espera(lambda: not s.procura(nome="rtbContrato", na_tela=True), 10, "o contrato recolher")
        s.clica(nome="cmdOK", titulo=SOBRE)
        s.espera_sem_janela(SOBRE, 15)
