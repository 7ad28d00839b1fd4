"""What the drawing scenarios share: the drawn-object records stored for
IBOV, points of the price pane as fractions of its size, and the chart's
right-button menu (the Draw menu) with its access keys."""
from quorvex_e2e import abre_offline, espera

SEPARADOR = "\u2021"


def registros(s, secao):
    v = s.config(secao, "IBOV-") or ""
    return [r for r in v.split(SEPARADOR) if r and r != "_"]


def ponto(p, fx, fy):
    """A point of the price pane, as fractions of its width and height."""
    return p.x + int(p.largura * fx), p.y + int(p.altura * fy)


def clica_em(s, p, fx, fy, botao=1):
    x, y = ponto(p, fx, fy)
    s.aponta(x, y)
    s.xdotool("click", botao)


def abre_grafico(s):
    """The IBOV chart off-line with its price pane clicked; the window and
    the pane."""
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P")
        clica_em(s, p, 0.5, 0.5)
    return janela, p


def escolhe_no_menu(s, p, tecla, submenu=None):
    """Right button on the pane, then the item's access key (in the
    submenu that the first key opens, when one is named)."""
    s.aponta(*ponto(p, 0.45, 0.45))
    clica_em(s, p, 0.5, 0.5, botao=3)
    espera(lambda: s.procura(nome="a3"), 10, "o menu do gráfico")
    s.tecla(tecla)
    if submenu:
        espera(lambda: s.procura(nome=submenu[0]), 10, "o submenu")
        s.tecla(submenu[1])
    espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")


def alca_perto(s, png, x, y, cor="#808080", raio=40, altura=None):
    """The screen centre of a drawn object's handle (a small square filled
    with the object's colour) within `raio` pixels of (x, y) across and
    `altura` (default `raio`) up or down on a capture; None when there is
    none. A 1-pixel line of the same colour never fills a 5 x 5 block."""
    altura = raio if altura is None else altura
    x0, y0 = max(0, x - raio), max(0, y - altura)
    saida = s._x(["convert", png, "-crop", f"{2 * raio}x{2 * altura}+{x0}+{y0}", "+repage", "-depth", "8", "txt:-"],
                 verifica=True)
    da_cor = set()
    for linha in saida.splitlines()[1:]:
        onde, _, resto = linha.partition(":")
        if cor.upper() in resto.upper().split():
            px, py = onde.split(",")
            da_cor.add((int(px), int(py)))
    for (px, py) in sorted(da_cor):
        if all((px + i, py + j) in da_cor for i in range(5) for j in range(5)):
            return x0 + px + 2, y0 + py + 2
    return None
