"""ON - LINE: the robot's buy goes through the stand-in router; the router
then comes back refusing, and the sale that closes the trade is rejected
(status 9): the robot switches itself off, the window says why, and the
sale's mark reads "Robô Desativado" above the executed sale's labels,
inside the bars' area."""
import datetime
import glob
import os
import shutil

from quorvex_e2e import espera
from robo_e2e import Negocios, Roteador, ROTEIRO, CPF, grafico_online, liga_robo, sinal_de_compra
from smtp_e2e import servidor_smtp


def cenario(s):
    p, log, saida, porta = servidor_smtp(s)
    try:
        corpo(s, saida, porta)
    finally:
        p.terminate()
        p.wait(10)
        log.close()


def corpo(s, saida, porta):
    with s.passo("on-line, o robô ligado; a compra passa pelo roteador"):
        for chave, valor in (("Servidor", "127.0.0.1"), ("Porta", porta), ("Remetente", "robo@exemplo.com")):
            s.grava_config("EmailAlerta", chave, valor)
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela, dia, nivel, barras = grafico_online(s, base)
        rzq = Roteador(s)
        rzq.inicia()
        liga_robo(s, janela)
        s.espera_controle(nome="P", na_tela=True)
        negocios = Negocios(s, dia, nivel)
        sinal_de_compra(s, negocios, barras)
        ordens = espera(rzq.ordens, 60, "a compra no roteador")
        assert ordens[0].startswith("3 COMPRA "), ordens
    with s.passo("o roteador volta recusando; a queda fecha a compra com uma venda recusada"):
        rzq.para()
        rzq.inicia("--recusa")
        # A fall of a half at 11:00 puts the bars under the SAR; the 11:15
        # trade closes that bar.
        negocios.acrescenta(("1101", nivel * 65 // 100), ("1116", nivel * 64 // 100))
        negocios.espera_barra("11:15", barras + 4)
        ordens = espera(lambda: len(rzq.ordens()) > 1 and rzq.ordens(), 60, "a venda no roteador")
        assert ordens[1].startswith("3 VENDA "), ordens
        s.espera_controle(titulo="^Robô$", texto="Ordem de VENDA não chegou a ser enviada a corretora", tempo=30)
        s.responde_caixa(titulo="^Robô$")
        png = s.captura_janela(janela, "robo_venda_recusada")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "robo_venda_recusada.png"))
        pasta = os.path.join(s.home, "Ordens", "Robo", datetime.date.today().strftime("%Y%m%d"))
        assert len(glob.glob(os.path.join(pasta, "ERRO(G1)*"))) == 1
