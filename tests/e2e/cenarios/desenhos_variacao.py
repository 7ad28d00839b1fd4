"""With real mouse events on the IBOV chart: the crosshair ("Cursor") makes
the large variation display follow the bar under the pointer (the same bar
as the readout names), and switching it off leaves the last bar's again;
a horizontal line drawn from the right-button menu shows its price in white
inside its red tag on the price axis."""
import re
import subprocess

from quorvex_e2e import abre_offline, espera

SEPARADOR = "\u2021"
CINZA = (128, 128, 128)  # a new line's colour


def ponto(p, fx, fy):
    """A point of the price pane, as fractions of its width and height."""
    return p.x + int(p.largura * fx), p.y + int(p.altura * fy)


def numero(texto):
    """A variation figure as a number: "+1,2 %", " 0,0 %", "-0,5" ..."""
    t = texto.replace("%", "").replace(" ", "").replace("+", "").replace(".", "").replace(",", ".")
    return float(t)


def pixels(png, x, y, largura, altura):
    """The RGB rows of a region of a capture."""
    r = subprocess.run(["convert", png, "-crop", f"{largura}x{altura}+{x}+{y}", "+repage", "-depth", "8",
                        "-alpha", "off", "ppm:-"], capture_output=True, timeout=60, check=True)
    dados = r.stdout
    # P6 header: magic, width, height, maximum, each after blanks.
    campos, pos = [], 0
    while len(campos) < 4:
        while dados[pos:pos + 1].isspace():
            pos += 1
        inicio = pos
        while not dados[pos:pos + 1].isspace():
            pos += 1
        campos.append(dados[inicio:pos])
    pos += 1
    w, h = int(campos[1]), int(campos[2])
    corpo = dados[pos:]
    return [[tuple(corpo[(j * w + i) * 3:(j * w + i) * 3 + 3]) for i in range(w)] for j in range(h)]


def etiqueta(png, p, fy):
    """The horizontal line's tag: the line's row found near height fy of
    the pane, its right end (the price axis), then the red box past it.
    Gives (red pixels, light pixels inside the box) or None."""
    meio = p.x + p.largura // 2
    y0 = p.y + int(p.altura * fy)
    coluna = pixels(png, meio, y0 - 40, 1, 81)
    linhas = [j for j, fila in enumerate(coluna) if fila[0] == CINZA]
    if not linhas:
        return None
    y = y0 - 40 + linhas[0]
    fila = pixels(png, p.x, y, p.largura, 1)[0]
    fim = max(i for i, c in enumerate(fila) if c == CINZA)
    x = p.x + fim + 1
    regiao = pixels(png, x, y - 15, p.x + p.largura - x, 31)
    vermelhos = [(i, j) for j, fila in enumerate(regiao) for i, c in enumerate(fila)
                 if c[0] > 200 and c[1] < 60 and c[2] < 60]
    if len(vermelhos) < 30:
        return None
    i0, i1 = min(i for i, _ in vermelhos), max(i for i, _ in vermelhos)
    j0, j1 = min(j for _, j in vermelhos), max(j for _, j in vermelhos)
    claros = sum(1 for j in range(j0, j1 + 1) for i in range(i0, i1 + 1) if min(regiao[j][i]) > 200)
    return len(vermelhos), claros


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P", no_lugar=True)
    with s.passo('"Cursor": a variação grande segue a barra sob o ponteiro'):
        s.clica(nome="chkCursor")
        vistos = set()
        leituras = [None]
        for fx in (0.15, 0.3, 0.45, 0.6, 0.75, 0.9):
            s.aponta(*ponto(p, fx, 0.5))

            # The controls' map is written a moment after the screen changes:
            # each position waits for the readout of a new bar.
            def mesma_barra():
                v = s.procura(nome="txtVariacao")
                d = [c for c in s.procura(nome="txtDados") if c.texto.startswith("IBOV (D) - ")]
                if not v or not d or d[0].texto == leituras[-1]:
                    return None
                m = re.search(r"\(([-\d.,]+)%\)", d[0].texto)
                if not m or not re.fullmatch(r"[ +-][\d.]+,\d %", v[0].texto):
                    return None
                if numero(v[0].texto) != numero(m.group(1)):
                    return None
                leituras.append(d[0].texto)
                return v[0].texto
            vistos.add(espera(mesma_barra, 10, "a variação da barra que a leitura mostra"))
        assert len(vistos) > 1, f"a variação não mudou com o ponteiro: {vistos}"
    with s.passo("sem o cursor, fica a variação da última barra"):
        s.clica(nome="chkCursor")
        espera(lambda: not s.procura(nome="txtVariacao"), 10, "a caixa da variação sumir")
    with s.passo("linha horizontal com o preço na etiqueta vermelha"):
        x, y = ponto(p, 0.5, 0.5)
        s.aponta(x, y)
        s.xdotool("click", 3)
        espera(lambda: s.procura(nome="a3"), 10, "o menu do gráfico")
        s.tecla("h")
        espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")
        s.aponta(*ponto(p, 0.4, 0.4))
        s.xdotool("click", 1)
        espera(lambda: "H0-" in (s.config("Objetos-Retas", "IBOV-") or ""), 10, "a horizontal guardada")

        def com_preco():
            r = etiqueta(s.captura("horizontal"), p, 0.4)
            return r if r and r[1] > 15 else None
        espera(com_preco, 15, "o preço em branco dentro da etiqueta", intervalo=0.5)
