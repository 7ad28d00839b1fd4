"""A new user: the run command on a fresh folder, the launcher, OFF - LINE,
and the chart of IBOV drawn."""
from quorvex_e2e import abre_offline, espera, ALTURA_TELA, LARGURA_TELA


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
        def dentro():
            x, y, w, h = s.geometria(janela)
            return x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA
        espera(dentro, 10, f"a janela dentro da tela (está em {s.geometria(janela)})")
