"""ON - LINE: a robot switched on for the 15-minute IBOV chart with the
stand-in order router (rzq.exe taking the router's messages) running. The
live update brings the day's trades; the bar that turns the Parabolic SAR
to buying closes, and its signal becomes one robot order at the router,
which executes it; the order's arrow then shows its execution beside it.
The repaints that follow send nothing more. While the robot holds the
chart, the signal-robot manager's menu command warns and opens nothing."""
import os
import shutil

from quorvex_e2e import escolhe_menu, espera
from robo_e2e import COR_ORDEM, Negocios, Roteador, ROTEIRO, CPF, grafico_online, liga_robo, ok, sinal_de_compra


def cenario(s):
    with s.passo("on-line, 15 minutos, o roteador substituto aberto, o robô do SAR ligado"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela, dia, nivel, barras = grafico_online(s, base)
        rzq = Roteador(s)
        rzq.inicia()
        liga_robo(s, janela)
        assert rzq.vivo(), f"o roteador substituto saiu ({rzq.p.returncode})"
        painel = s.espera_controle(nome="P", na_tela=True)
        antes = s.pixels_da_cor(s.captura("robo_ligado"), painel, COR_ORDEM)
        assert rzq.ordens() == [], rzq.ordens()
    with s.passo("a barra que vira o SAR para compra fecha: uma ordem de compra no roteador"):
        negocios = Negocios(s, dia, nivel)
        sinal_de_compra(s, negocios, barras)
        assert rzq.vivo(), f"o roteador substituto saiu ({rzq.p.returncode})"
        ordens = espera(rzq.ordens, 30, "a ordem do robô no roteador")
        assert ordens[0].startswith("3 COMPRA "), ordens
        assert " IBOV\\r\\nPreço: " in ordens[0] and "\\r\\nQtde: 100\\r\\nAuto: 1." in ordens[0], ordens
        assert "Nome: RoboSAR" in ordens[0], ordens
    with s.passo("a execução aparece ao lado da seta da ordem"):
        def marca():
            png = s.captura("ordem_executada")
            if s.pixels_da_cor(png, painel, COR_ORDEM) > antes + 30:
                return png
            os.remove(png)
            s._capturas -= 1
            return None
        espera(marca, 30, "a seta da ordem com a execução", intervalo=0.5)
        png = s.captura_janela(janela, "robo_ordem_online")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "robo_ordem_online.png"))
        # The repaints since (the answers', the live update's) sent nothing more.
        assert len(rzq.ordens()) == 1, rzq.ordens()
    with s.passo("o robô segura o gráfico: o menu do gerenciador avisa e não abre nada"):
        tickers = s.procura(nome="txtTicker")
        assert tickers and not [c for c in tickers if c.habilitado], "o ticker deveria estar travado"
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuVX1")
        ok(s, "Advertência", "^Menu travado pela tela de Estratégias \\(tecla F12\\)\\.$")
        assert not s.procura(titulo="^Gerenciador Varelux$"), "o gerenciador não deveria abrir"
