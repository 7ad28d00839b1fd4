"""An unknown symbol keeps the chart shown and says so where the user sees it."""
from quorvex_e2e import abre_offline, abre_simbolo

AVISO = "XYZ9.*(histórico|encontrad|dados)"


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("XYZ9 digitado em Ativo e Enter: a janela diz que não há dados"):
        abre_simbolo(s, janela, "XYZ9")
        s.espera_controle(texto=AVISO, tempo=25)
    with s.passo("o gráfico do IBOV continua, e a caixa volta a IBOV"):
        assert s.janelas(r"^IBOV \(D\) - "), s.titulos()
        s.espera_controle(nome="txtTicker", texto="^IBOV$", tempo=5)
    with s.passo("o aviso está na tela"):
        s.espera_controle(texto=AVISO, na_tela=True, tempo=5)
        s.captura("aviso")
