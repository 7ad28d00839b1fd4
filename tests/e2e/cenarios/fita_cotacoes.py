"""The ticker tape runs: at the first start (no saved choice) the chart shows
the tape of "Ibovespa" built off-line from the local closes, its text moving
right to left; its right button offers the lists; the File menu's "Ticker de
Cotações" hides it (and the choice is kept), the toolbar's "ticker" button
shows it again."""
import re

from quorvex_e2e import abre_offline, escolhe_menu, espera


def esquerda(s):
    fitas = s.procura(nome="rtbTi", na_tela=True)
    return fitas[0].x if fitas else None


def cenario(s):
    s.fita_oculta = False
    with s.passo("a primeira partida mostra a fita do Ibovespa com as cotações locais"):
        janela = abre_offline(s)
        s.espera_controle(nome="Ti", na_tela=True, tempo=30)
        fita = s.espera_controle(nome="rtbTi", texto="IBOVESPA - Cotações de", tempo=30)
        # The newest closes of the demo's members that the built-in list holds.
        for simbolo in ("IBOV", "PETR4", "VALE3", "BBDC4"):
            assert re.search(simbolo + r"\s+\d+,\d\d\s+-?\d+,\d%", fita.texto), (simbolo, fita.texto)
        espera(lambda: s.config("Pref", "Ticker-1") == "True", 10, "a fita guardada como mostrada")
    with s.passo("o texto corre da direita para a esquerda"):
        inicio = esquerda(s)
        espera(lambda: (esquerda(s) or inicio) < inicio - 20, 15, "a fita andar para a esquerda")
        s.captura_janela(janela, "fita_correndo")
    with s.passo("o botão direito na fita abre a lista das fitas"):
        faixa = s.procura(nome="Ti", na_tela=True)[0]
        s.clica(faixa, botao=3)
        s.espera_controle(nome="mnuI0", classe="QAction", texto="Ibovespa", tempo=10)
        s.tecla("Escape")
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    with s.passo("Arquivo > Ticker de Cotações esconde a fita"):
        escolhe_menu(s, janela, 0, "mnuArquivo22")
        espera(lambda: not s.procura(nome="Ti", na_tela=True), 10, "a fita sumir")
        espera(lambda: s.config("Pref", "Ticker-1") == "False", 10, "a fita guardada como oculta")
    with s.passo("o botão ticker da barra mostra a fita de novo"):
        # The button's click stores the choice at once: no stored "True" after
        # the program handled events is a click the window manager took.
        s.clica_ate(lambda: s.config("Pref", "Ticker-1") == "True", "a fita guardada como mostrada",
                    nome="btn_ticker")
        # The tape's text is wider than the screen and enters from the right:
        # the strip is on the screen, its text anywhere along it.
        s.espera_controle(nome="Ti", na_tela=True, tempo=15)
        s.espera_controle(nome="rtbTi", texto="IBOVESPA - Cotações de", tempo=15)
        s.captura_janela(janela, "fita_de_volta")
