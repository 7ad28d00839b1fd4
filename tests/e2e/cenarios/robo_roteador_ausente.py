"""ON - LINE: the robot of the 15-minute IBOV chart switched on while the
stand-in router (rzq.exe) ran, which then closes. The new bar's buy signal
finds no router window: the order is tried again, and after the last try
the user is told, once, that the router is not open, that the order will
not be sent, and is offered to open it. Nothing reaches a router."""
import os

from quorvex_e2e import espera
from robo_e2e import Negocios, Roteador, ROTEIRO, CPF, grafico_online, liga_robo, repinta, sinal_de_compra

AUSENTE = "^Abrir DA Duzuve\\?$"


def cenario(s):
    with s.passo("on-line, o robô ligado com o roteador aberto; o roteador fecha"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela, dia, nivel, barras = grafico_online(s, base)
        rzq = Roteador(s)
        rzq.inicia()
        liga_robo(s, janela)
        rzq.para()
        os.remove(rzq.exe + ".msgs")
    with s.passo("o sinal de compra sem roteador: o aviso do roteador fechado, uma vez"):
        sinal_de_compra(s, Negocios(s, dia, nivel), barras)
        s.espera_janela(AUSENTE, 60)
        s.espera_controle(titulo=AUSENTE, texto="^DA Duzuve não está aberto.")
        s.espera_controle(titulo=AUSENTE, texto="ESTA ORDEM NÃO SERÁ ENVIADA")
        s.captura("robo_roteador_ausente")
        s.clica(texto="^(&)?Não$", classe="QPushButton", titulo=AUSENTE)
        s.espera_sem_janela(AUSENTE)
        # The chart goes on; no second notice for the same order.
        repinta(s)
        assert not s.janelas(AUSENTE), s.titulos()
        assert not os.path.exists(rzq.exe + ".msgs")
