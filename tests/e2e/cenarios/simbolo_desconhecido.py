"""An unknown symbol keeps the chart shown and says so where the user sees it."""
from quorvex_e2e import abre_offline, abre_simbolo, Esperado, FalhaCenario, espera


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        antes = s.captura_janela(janela, "IBOV")
    with s.passo("XYZ9 digitado em Ativo e Enter"):
        abre_simbolo(s, janela, "XYZ9")
        # The load gives up after its tries; a message box or a text in the
        # window names the symbol.
        try:
            aviso = s.espera_controle(texto="XYZ9.*(histórico|encontrad|dados)", tempo=25)
        except FalhaCenario:
            raise Esperado("o aviso de carga sem dados ainda não aparece (item 5/6 da issue 16)")
        s.captura(f"aviso")
    with s.passo("o gráfico do IBOV continua"):
        assert s.janelas(r"^IBOV \(D\) - "), s.titulos()
        assert s.procura(nome="txtTicker", texto="^IBOV$"), s.procura(nome="txtTicker")
