"""A Fibonacci whose 100 % line lies just above the volume area, on a small
chart window: every label stands on its own line, so the "100,0% - R$ ..."
label stays in the price area instead of falling onto the volume separator
and the volume bars."""
import time

from desenhos_e2e import registros
from quorvex_e2e import abre_offline, espera

BRANCO = "#FFFFFF"


def brancos(s, png, x, y, largura, altura):
    """White pixels (the labels and lines of the dark chart) in a rectangle
    of a window capture."""
    return s.pixels_da_cor(png, type("Area", (), {"x": x, "y": y, "largura": largura, "altura": altura})(), BRANCO)


def linhas_brancas(s, png, x, y0, y1):
    """Rows y0..y1 of column x of a capture that are white."""
    saida = s._x(["convert", png, "-crop", f"1x{y1 - y0}+{x}+{y0}", "+repage", "-depth", "8", "txt:-"],
                 verifica=True)
    return [y0 + int(l.split(",")[1].split(":")[0]) for l in saida.splitlines()[1:] if BRANCO in l.upper()]


def cenario(s):
    with s.passo("gráfico do IBOV numa janela pequena"):
        janela = abre_offline(s)
        antes = time.time()
        s.redimensiona(janela, 1000, 600)
        espera(lambda: s.geometria(janela)[2:] == (1000, 600), 10, "a janela no tamanho")
        s.espera_mapa_apos(antes, 10)
        p = espera(lambda: [c for c in s.procura(nome="P") if c.altura < 600], 10,
                   "o painel de preços no novo tamanho")[0]
        gx, gy, _, _ = s.geometria(janela)
        png = s.captura_janela(janela, "antes")
        # The volume separator: the first white row of the pane's lower half.
        x = p.x - gx + p.largura // 3
        topo = p.y - gy + p.altura // 2
        linhas = linhas_brancas(s, png, x, topo, p.y - gy + p.altura)
        assert linhas, "a linha que separa o volume não foi achada"
        separador = linhas[0]
    with s.passo("Fibonacci de cima até logo acima do volume"):
        s.ativa(janela)
        antes = time.time()
        s.tecla("ctrl+f")
        s.espera_mapa_apos(antes, 10)
        xa = p.x - gx + p.largura // 2
        for px, py in ((xa, separador - 250), (xa + 120, separador - 5)):
            s.aponta(gx + px, gy + py)
            s.xdotool("click", "1")
        espera(lambda: registros(s, "Objetos-Fibo"), 10, "o Fibonacci guardado")
        antes = time.time()
        s.espera_mapa_apos(antes - 1, 10)
    with s.passo("o rótulo de 100 % fica sobre a sua linha, fora da área do volume"):
        def desenhado():
            png = s.captura_janela(janela, "fibonacci")
            # The label above its line; nothing white below the separator
            # where the labels start (the volume bars are green).
            acima = brancos(s, png, xa, separador - 22, 150, 15)
            abaixo = brancos(s, png, xa, separador + 2, 150, 14)
            return (acima, abaixo) if acima > 20 else None
        acima, abaixo = espera(desenhado, 10, "o rótulo de 100 % desenhado")
        assert abaixo == 0, f"{abaixo} pixels de rótulo sobre o volume (acima da linha: {acima})"
