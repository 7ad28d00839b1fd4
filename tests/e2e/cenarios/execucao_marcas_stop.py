"""The strategy's signals on the demo chart of IBOV: the Parabolic SAR
switched on from the Estudos menu, chosen for buys and sells in the strategy
window with a fixed stop loss on "Parâmetros", and applied with "Ver no
Gráfico". The repaint that follows marks the executed signals on the price
pane: green arrows for the entries, red for the exits, each with its
executed price and, for an exit the stop closed, the stop's caption."""
import os
import shutil

from estrategia_e2e import TITULO, marca
from quorvex_e2e import abre_offline, escolhe_menu, espera

VERDE = "#00C000"     # an entry's arrow
VERMELHO = "#FF0000"  # an exit's arrow


def pergunta(s):
    return s.procura(classe="QLineEdit", titulo=r"^(?!IBOV \()")


def digita_em(s, nome, texto):
    s.clica(nome=nome, titulo=TITULO)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)
    s.tecla("Tab")


def cores(s, png):
    painel = s.espera_controle(nome="P")
    return s.pixels_da_cor(png, painel, VERDE), s.pixels_da_cor(png, painel, VERMELHO)


def cenario(s):
    with s.passo("gráfico do IBOV com o Parabólico SAR"):
        janela = abre_offline(s)
        s.ativa(janela)
        antes = s.captura_janela(janela, "antes")
        escolhe_menu(s, janela, 4, "mnuEstudos9")

        def no_grafico():
            if pergunta(s):
                s.tecla("Return")
                return False
            return s.pixels_diferentes(antes, s.captura_janela(janela, "sar")) > 200
        espera(no_grafico, 30, "o SAR no gráfico")
        verde0, vermelho0 = cores(s, s.captura("sem_estrategia"))
    with s.passo("estratégia do SAR com stop de perda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
        marca(s, "chkCEst3")
        s.espera_controle(nome="chkCEst3", marcado=True)
        marca(s, "chkVEst3")
        s.espera_controle(nome="chkVEst3", marcado=True)
        s.clica(nome="lblForm1", titulo=TITULO)
        marca(s, "chkStop")
        s.espera_controle(nome="chkStop", marcado=True)
        marca(s, "optStop0")
        s.espera_controle(nome="optStop0", marcado=True)
        marca(s, "chkLG1")
        s.espera_controle(nome="chkLG1", marcado=True)
        digita_em(s, "txtStop1", "1,5")
        s.espera_controle(nome="txtStop1", texto="^1,50$")
    with s.passo("Ver no Gráfico: as setas dos sinais executados"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)

        def marcado():
            png = s.captura("marcas")
            verde, vermelho = cores(s, png)
            return png if verde > verde0 + 40 and vermelho > vermelho0 + 40 else None
        png = espera(marcado, 30, "setas verdes e vermelhas no painel de preços", intervalo=1.0)
        final = s.captura_janela(janela, "execucao_marcas_stop")
        s.nao_vazia(final)
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(final, os.path.join(capturas, "execucao_marcas_stop.png"))
        assert png
