"""A new user: the run command on a fresh folder, the launcher, OFF - LINE,
and the chart of IBOV drawn."""
from quorvex_e2e import abre_offline, Esperado


def cenario(s):
    with s.passo("o comando de execução abre o lançador e OFF - LINE abre o gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("o gráfico aparece desenhado, com título e barras"):
        x, y, w, h = s.geometria(janela)
        assert w > 400 and h > 300, (w, h)
        png = s.captura_janela(janela, "ibov")
        s.nao_vazia(png)
        status = s.espera_controle(nome="lblStatus")
        assert "IBOV" in status.texto and "barras" in status.texto, status
    with s.passo("a janela está dentro da tela"):
        if not (x >= 0 and y >= 0 and x + w <= 1600 and y + h <= 1000):
            raise Esperado(f"a janela passa da tela: {(x, y, w, h)} (item 6 da issue 16)")
