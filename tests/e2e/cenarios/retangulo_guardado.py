"""Chart window 1 keeps its place: moved and resized, closed, and started
again, it opens exactly where the user left it (the frame the window manager
adds is not added to its size at each start), whole on the screen with its
status line visible."""
from quorvex_e2e import abre_offline, espera, fecha_programa, ALTURA_TELA, LARGURA_TELA


def dentro_da_tela(g):
    x, y, w, h = g
    return x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA


def cenario(s):
    with s.passo("a primeira janela cabe na tela"):
        janela = abre_offline(s)
        espera(lambda: s.procura(nome="lblStatus", na_tela=True), 10, "a linha de estado na tela")
        espera(lambda: dentro_da_tela(s.geometria(janela)), 10, "a janela dentro da tela")
    with s.passo("movida e redimensionada"):
        s.redimensiona(janela, 1000, 640)
        s.xdotool("windowmove", "--sync", janela, 220, 140)
        espera(lambda: s.geometria(janela)[2:] == (1000, 640), 10, "o novo tamanho")
        lugar = s.geometria(janela)
    guardado = None
    for vez in ("aberta de novo", "aberta mais uma vez"):
        with s.passo(f"fechada e {vez} no mesmo lugar, do mesmo tamanho"):
            fecha_programa(s, janela)
            # The rectangle kept at the close is the same every time.
            retangulo = s.config("JN_Janela", "1")
            assert retangulo and retangulo == (guardado or retangulo), (retangulo, guardado)
            guardado = retangulo
            janela = abre_offline(s, pelo_comando=False)
            espera(lambda: s.geometria(janela) == lugar, 15,
                   f"a janela em {lugar} (está em {s.geometria(janela)})")
            espera(lambda: s.procura(nome="lblStatus", na_tela=True), 10, "a linha de estado na tela")
            assert s.geometria(janela) == lugar, s.geometria(janela)
