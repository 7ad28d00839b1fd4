"""Chart window 1 keeps its place: moved and resized, closed, and started
again, it opens where the user left it, whole on the screen with its status
line visible."""
from quorvex_e2e import abre_offline, espera, ALTURA_TELA, LARGURA_TELA


def cenario(s):
    with s.passo("a primeira janela cabe na tela"):
        janela = abre_offline(s)
        espera(lambda: s.procura(nome="lblStatus", na_tela=True), 10, "a linha de estado na tela")
        x, y, w, h = s.geometria(janela)
        assert x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA, (x, y, w, h)
    with s.passo("movida e redimensionada"):
        s.redimensiona(janela, 1000, 640)
        s.xdotool("windowmove", "--sync", janela, 220, 140)
        espera(lambda: s.geometria(janela)[2:] == (1000, 640), 10, "o novo tamanho")
        lugar = s.geometria(janela)
        # The rectangle is kept on every resize and on the support timer.
        espera(lambda: s.config("JN_Janela", "1"), 10, "o retângulo guardado")
    with s.passo("fechada"):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.clica(texto="^Sim$", classe="QPushButton")
        espera(lambda: not s.processos_do_programa(), 20, "o programa terminar")
    with s.passo("aberta de novo no mesmo lugar"):
        janela = abre_offline(s, pelo_comando=False)
        # The window manager may add its frame's offset on the way back: the
        # size is the user's, the place within a frame's width of it.
        def no_lugar():
            x, y, w, h = s.geometria(janela)
            return (w, h) == lugar[2:] and abs(x - lugar[0]) <= 40 and abs(y - lugar[1]) <= 40
        espera(no_lugar, 15, f"a janela em {lugar}")
        espera(lambda: s.procura(nome="lblStatus", na_tela=True), 10, "a linha de estado na tela")
