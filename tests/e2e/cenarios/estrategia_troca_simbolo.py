"""The Parabolic SAR applied as the strategy of the demo chart of IBOV shows
the strategy's legend (its light-yellow status band) on the price pane. With
the strategy window open again, typing PETR4 into "Ativo" changes the chart's
symbol: the strategy window goes away and the strategy is cleared from the
chart, its legend with it."""
import os
import shutil

from estrategia_e2e import TITULO, legenda, liga_sar, marca
from quorvex_e2e import abre_offline, abre_simbolo, escolhe_menu, espera

def cenario(s):
    with s.passo("gráfico do IBOV com o Parabólico SAR"):
        janela = abre_offline(s)
        s.ativa(janela)
        liga_sar(s, janela)
        _, sem_estrategia = legenda(s, "sem_estrategia")
    with s.passo("o SAR aplicado como estratégia: a legenda da estratégia"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
        marca(s, "chkCEst3")
        s.espera_controle(nome="chkCEst3", marcado=True)
        marca(s, "chkVEst3")
        s.espera_controle(nome="chkVEst3", marcado=True)
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)
        aplicada = [0]

        def com_legenda():
            _, aplicada[0] = legenda(s, "aplicada")
            return aplicada[0] > sem_estrategia + 300
        espera(com_legenda, 20, "a legenda da estratégia", intervalo=0.5)
    with s.passo("a janela de estratégia aberta de novo"):
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO)
    with s.passo("PETR4 em Ativo: a janela some e a estratégia é limpa"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        s.espera_sem_janela(TITULO, 15)

        def sem_legenda():
            _, n = legenda(s, "limpa")
            return n < aplicada[0] - 300
        espera(sem_legenda, 20, "a legenda da estratégia sumir", intervalo=0.5)
        png = s.captura_janela(janela, "troca_simbolo")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_troca_simbolo.png"))
