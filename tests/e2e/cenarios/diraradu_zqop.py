"""Carteira > "DIRARADU (Operação Manual via Tela ZQOP)" with the stand-in
router (rzq.exe taking the router's messages) and a stand-in advanced
screen (ZQOP.exe) running: the panel sends the router its link command, asks
whether the router turned red, links window 1's robot lines 90 and 91 and
says to load the layout; with the lines switched on in the screen's results
the covers go, the live quote shows, and "COMPRA" at the quote records the
buy entry on line 90 for the screen."""
import datetime
import os
import shutil
import subprocess

from quorvex_e2e import abre_offline, abre_simbolo, escolhe_menu, espera


def cenario(s):
    with s.passo("o gráfico de PETR4 com o roteador e a Tela ZQOP substitutos abertos"):
        os.makedirs(s.home, exist_ok=True)
        rzq = os.path.join(s.home, "rzq.exe")
        zqop = os.path.join(s.home, "ZQOP.exe")
        for destino in (rzq, zqop):
            shutil.copy(os.path.join(s.build, "tools", "roteador", "rzq.exe"), destino)
        for linha in ("90", "91"):
            s.grava_config("FinLinha", linha, "0", aplicacao="ZQOP")
            s.grava_config("FinLinhaStatus", linha, "Ligado", aplicacao="ZQOP")
        janela = abre_offline(s)
        for argv in ([rzq, "--janela"], [zqop]):
            p = subprocess.Popen(argv, env=s.ambiente(), start_new_session=True, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            s._filhos.append(p)
        # Both stand-ins up: the router listening, the ZQOP screen past its start.
        espera(lambda: os.path.exists(rzq + ".janela") and os.path.exists(zqop + ".args"), 15,
               "o roteador e a Tela ZQOP substitutos abertos")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        # The quote feeder's live record of the symbol.
        agora = datetime.datetime.now()
        s.grava_config("Feeder", "PETR4", "PETR4-1707-250-1680-1712-" + agora.strftime("%d/%m/%Y %H:%M:%S"))
    with s.passo("DIRARADU: o vínculo com as linhas 90 e 91 da Tela ZQOP"):
        escolhe_menu(s, janela, 2, "mnuDiraradu")
        s.espera_janela("^Pergunta Importante$", 20)
        s.espera_controle(texto="O roteador de ordens ficou VERMELHO?", titulo="^Pergunta Importante$")
        s.responde_caixa("^Sim$", "^Pergunta Importante$")
        s.espera_janela("^IMPORTANTE$", 15)
        s.responde_caixa("^OK$", "^IMPORTANTE$")
        painel = s.espera_janela(r"^\[1\] Diraradu$", 15)
        assert s.config("90", "Nome", aplicacao="ZQOP-Robot") == "Zove_Compra1"
        assert s.config("91", "Sentido", aplicacao="ZQOP-Robot") == "V"
        assert s.config("90", "Papel", aplicacao="ZQOP-Robot") == "PETR4"
        with open(rzq + ".msgs", encoding="utf-8", errors="replace") as f:
            assert any(l.startswith("3 X ") and " X@.;.;.;.;.;@" in l for l in f), "o comando de vínculo"
    with s.passo("a cotação e os botões descobertos; COMPRA na cotação registra a entrada"):
        s.espera_controle(nome="lblCot", texto=r"^17,07 \(2,50%\) \d\d:\d\d:\d\d$", titulo=r"Diraradu", tempo=15)
        espera(lambda: not s.procura(nome="fraC", na_tela=True), 15, "a cobertura da compra sair")
        s.captura_janela(painel, "diraradu")
        s.clica(nome="cmdCP", titulo=r"Diraradu")
        carimbo = agora.strftime("%Y%m%d%H%M")
        espera(lambda: s.config("90", "HoraEntr", aplicacao="ZQOP-Robot") == carimbo, 15, "a entrada na linha 90")
        assert s.config("90", "Prc-Entr-" + carimbo, aplicacao="ZQOP-Robot") == "17,07"
        s.espera_controle(nome="lblCP", texto="17,07", titulo=r"Diraradu", na_tela=True, tempo=10)
        png = s.captura_janela(painel, "diraradu_compra")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "diraradu_compra.png"))
