"""The index and list panel: the chart's second start stage opens it beside
the chart (the user never closed it), on the list chosen last time, here
the members of IBOVESPA from borvel.ind; a double click on PETR4 opens it
in the chart; closing the panel remembers it, and Ctrl+F8 opens it again
with File item 19 ticked."""
import os

from quorvex_e2e import abre_offline, espera

PAINEL = "^iB$"


def cenario(s):
    s.indice_oculto = False
    with open(os.path.join(s.home, "borvel.ind"), "w", encoding="cp1252", newline="\r\n") as f:
        f.write("[MAIN]\nINDICES=IBOVESPA@IBRX BRASIL@\nXIND=IBOV@\nIBOVESPA=PETR4@VALE3@-----@\n")
    # "Índices", then the two index names: IBOVESPA is the second entry.
    s.grava_config("Pref", "mnuIBOVind", "1")
    with s.passo("o início abre o painel com os membros do IBOVESPA"):
        janela = abre_offline(s)
        painel = s.espera_janela(PAINEL, 30)
        s.espera_controle(nome="cboInd", texto="^IBOVESPA$", titulo=PAINEL)
        s.captura("painel_indices")
    with s.passo("o duplo clique em PETR4 o abre no gráfico"):
        lista = s.espera_controle(nome="lstIBOV", titulo=PAINEL)
        s.aponta(lista.x + 20, lista.y + 9)
        s.xdotool("click", "--repeat", "2", "--delay", "80", 1)
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
    with s.passo("fechar o painel é lembrado; Ctrl+F8 o abre de novo"):
        s.fecha_pelo_x(painel)
        s.espera_sem_janela(PAINEL, 15)
        espera(lambda: s.config("Pref", "mnuIBOV") == "1", 10, "o fechamento lembrado")
        s.ativa(janela)
        s.clica(nome="P")
        s.tecla("ctrl+F8")
        s.espera_janela(PAINEL, 15)
        espera(lambda: s.config("Pref", "mnuIBOV") == "", 10, "a abertura pelo comando")
