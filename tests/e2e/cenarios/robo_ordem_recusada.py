"""ON - LINE: the stand-in router (rzq.exe) rejects the robot's order
(status 9) and the robot switches itself off on a rejection: the order's
mark reads "Robô Desativado", one error log is written in the day's robot
folder, and one error mail reaches the user's mail server (the stand-in
mail server); the window tells the user, with the log's text, why the
robot stopped; the repaints that follow add none of them."""
import datetime
import glob
import os
import shutil

from quorvex_e2e import espera
from robo_e2e import Negocios, Roteador, ROTEIRO, CPF, grafico_online, liga_robo, repinta, sinal_de_compra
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
    with s.passo("on-line, o servidor de e-mail, o robô ligado; o roteador volta recusando"):
        for chave, valor in (("Servidor", "127.0.0.1"), ("Porta", porta), ("Remetente", "robo@exemplo.com")):
            s.grava_config("EmailAlerta", chave, valor)
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela, dia, nivel, barras = grafico_online(s, base)
        rzq = Roteador(s)
        rzq.inicia()
        liga_robo(s, janela)
        rzq.para()
        rzq.inicia("--recusa")
        s.espera_controle(nome="P", na_tela=True)
    with s.passo("a ordem recusada: o robô desliga, um log de erro, um e-mail"):
        sinal_de_compra(s, Negocios(s, dia, nivel), barras)
        espera(rzq.ordens, 60, "a ordem no roteador")
        pasta = os.path.join(s.home, "Ordens", "Robo", datetime.date.today().strftime("%Y%m%d"))
        erros = espera(lambda: glob.glob(os.path.join(pasta, "ERRO(G1)*")), 30, "o log de erro")
        # The signals' own alarm e-mails ("Aviso") may come too; the refused
        # order sends one "Aviso de Erro".
        texto = espera(lambda: "Aviso de Erro" in open(saida).read() and open(saida).read(), 30, "o e-mail de erro")
        assert "maria@exemplo.com" in texto, texto
        # The window says why the robot stopped: the log's text in a box of
        # the program's own, whatever the desktop opens the file with.
        s.espera_controle(titulo="^Robô$", texto="não chegou a ser enviada a corretora OU não foi aceita", tempo=30)
        s.espera_controle(titulo="^Robô$", texto="Desativado")
        aviso = s.captura("robo_desligado_aviso")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(aviso, os.path.join(capturas, "robo_ordem_recusada_aviso.png"))
        s.responde_caixa(titulo="^Robô$")
        s.captura_janela(janela, "robo_ordem_recusada")
        # The repaints that follow add nothing.
        repinta(s)
        repinta(s)
        assert len(glob.glob(os.path.join(pasta, "ERRO(G1)*"))) == 1, erros
        assert open(saida).read().count("Aviso de Erro") == 1
        assert len(rzq.ordens()) == 1, rzq.ordens()
        with open(erros[0], encoding="cp1252", errors="replace") as f:
            assert f.read().startswith("ERRO NO ENVIO DE ORDEM - Gráfico: 1 - Desativado")
