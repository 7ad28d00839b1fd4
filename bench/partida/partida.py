#!/usr/bin/env python3
"""Start-up benchmark: the real borvel under Xvfb, started on a ready
program folder as a user starts it, against a bare Qt window.

    python3 bench/partida/partida.py --build build [--vezes 5] [--antigo DIR]

Each round times, through the program's paint marker (QUORVEX_MARCA_PINTURA)
on stderr:
  - exec to the launcher mapped (the window system's first expose of it) and
    to the launcher first painted;
  - the release of the click on OFF - LINE to the chart window painted, and
    to its bars painted: the load paints them in the view of the window's
    zoom, which its zoom timer gives again 100 ms later; the goal reads the
    start as the user sees it, launcher mapped plus click to the bars (a
    build that still waited for the timer to paint its bars, as an --antigo
    one may, gets its figure without that wait printed beside);
and the floor, bench/partida/janela_nua, from exec to its window painted;
beside it the same bare program with two windows (--duas), timed as the
launcher and the chart are: exec to the first painted, and the release of a
click on it to the second painted.
A first round is not counted: it holds the version's first-start pause and
fills the caches a returning user has warm. With --antigo, the borvel of
that folder (a copy of an earlier build's bin folder) starts too, in turns
with this build's, on the same program folder, so a change is measured side
by side. The launcher's animation runs
as always and is no part of either span. Prints each round and the medians.
"""
import os
import re
import statistics
import subprocess
import sys
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(FONTE, "tests", "e2e"))

from quorvex_e2e import FalhaCenario, espera, fecha_programa  # noqa: E402

MARCA = re.compile(r"^(quorvex-pintou|quorvex-mapeou|quorvex-soltou|quorvex-barras) (\d+) (.*)$")
# The chart window's zoom timer ticks this long after the load switched it
# on; a build that left its bars to that tick shows them this much later
# than its window.
ESPERA_ZOOM_MS = 100


def marcas(caminho, desde):
    """(kind, ns, title) of each marker line written after byte `desde`."""
    with open(caminho, "rb") as f:
        f.seek(desde)
        texto = f.read().decode("utf-8", "replace")
    achadas = []
    for linha in texto.splitlines():
        m = MARCA.match(linha)
        if m:
            achadas.append((m.group(1), int(m.group(2)), m.group(3)))
    return achadas


def espera_marca(s, desde, tipo, titulo, tempo=30):
    caminho = s.log.name
    padrao = re.compile(titulo)

    def achou():
        s.log.flush()
        for t, ns, nome in marcas(caminho, desde):
            if t == tipo and padrao.search(nome):
                return ns
        return None
    return espera(achou, tempo, f"marca {tipo} de {titulo}", intervalo=0.02)


def rodada(s):
    """One start: (exec to launcher painted, click to chart painted, exec to
    launcher mapped, click to the bars painted) in ms; the last two are None
    for a build without their marks."""
    s.log.flush()
    inicio_log = os.path.getsize(s.log.name)
    t0 = time.monotonic_ns()
    s.inicia(pelo_comando=False)
    lancador = espera_marca(s, inicio_log, "quorvex-pintou", r"^Quorvex$", 60)
    mapeado = next((ns for t, ns, nome in marcas(s.log.name, inicio_log)
                    if t == "quorvex-mapeou" and nome == "Quorvex"), None)
    s.espera_janela("^Quorvex$", 60)
    botao = espera(lambda: [c for c in s.procura(no_lugar=True, texto="^OFF - LINE$", titulo="^Quorvex$")
                            if c.habilitado], 30, "OFF - LINE habilitado")[0]
    s.aponta(*botao.centro)
    s.log.flush()
    antes_clique = os.path.getsize(s.log.name)
    s.xdotool("click", 1)
    solto = espera_marca(s, antes_clique, "quorvex-soltou", r"^Quorvex$")
    grafico = espera_marca(s, antes_clique, "quorvex-pintou", r"^IBOV \(D\) - ")
    janela = s.espera_janela(r"^IBOV \(D\) - ", 30)
    s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    barras = None
    if mapeado is not None:
        barras = espera_marca(s, antes_clique, "quorvex-barras", r"^IBOV \(D\) - ")
    fecha_programa(s, janela)
    return ((lancador - t0) / 1e6, (grafico - solto) / 1e6, None if mapeado is None else (mapeado - t0) / 1e6,
            None if barras is None else (barras - solto) / 1e6)


def rodada_nua(s):
    programa = os.path.join(s.build, "bench", "partida", "janela_nua")
    t0 = time.monotonic_ns()
    r = subprocess.run([programa], env=s.ambiente(), capture_output=True, text=True, timeout=60)
    for linha in r.stderr.splitlines():
        m = MARCA.match(linha)
        if m:
            return (int(m.group(2)) - t0) / 1e6
    raise FalhaCenario(f"janela_nua não marcou a pintura: {r.stderr.strip()}")


def rodada_nua_duas(s):
    """The floor of a start through a launcher: janela_nua --duas, exec to
    its first window painted, and the release of a click on it to its second
    window painted, in ms."""
    programa = os.path.join(s.build, "bench", "partida", "janela_nua")
    saida = os.path.join(s.tmp, "janela_nua_duas.err")
    with open(saida, "wb") as erro:
        t0 = time.monotonic_ns()
        p = subprocess.Popen([programa, "--duas"], env=s.ambiente(), stdout=subprocess.DEVNULL, stderr=erro)
    try:
        def marca(tipo, titulo):
            for t, ns, nome in marcas(saida, 0):
                if t == tipo and nome == titulo:
                    return ns
            return None
        primeira = espera(lambda: marca("quorvex-pintou", "nua"), 30, "janela_nua pintada", intervalo=0.02)
        janela = s.espera_janela("^nua$", 30)
        x, y, w, h = s.geometria(janela)
        s.aponta(x + w // 2, y + h // 2)
        s.xdotool("click", 1)
        solto = espera(lambda: marca("quorvex-soltou", "nua"), 30, "o clique na janela_nua", intervalo=0.02)
        segunda = espera(lambda: marca("quorvex-pintou", "nua 2"), 30, "a segunda janela pintada", intervalo=0.02)
        p.wait(timeout=30)
    finally:
        if p.poll() is None:
            p.kill()
    return (primeira - t0) / 1e6, (segunda - solto) / 1e6


def rodada_em(s, pasta_bin):
    """One start of the borvel in `pasta_bin`."""
    propria = s.bin
    s.bin = pasta_bin
    try:
        return rodada(s)
    finally:
        s.bin = propria


def cenario(s):
    vezes = int(os.environ.get("QUORVEX_PARTIDA_VEZES", "5"))
    antigo = os.environ.get("QUORVEX_PARTIDA_ANTIGO")
    s.ambiente_extra["QUORVEX_MARCA_PINTURA"] = "1"
    s.prepara_pasta()
    rodada(s)
    if antigo:
        rodada_em(s, antigo)
    rodada_nua(s)
    lados = [("", s.bin)] + ([("antigo ", antigo)] if antigo else [])
    medidas = {nome: ([], [], [], []) for nome, _ in lados}
    nuas = []
    duas = ([], [])
    for i in range(vezes):
        nua = rodada_nua(s)
        nuas.append(nua)
        primeira, segunda = rodada_nua_duas(s)
        duas[0].append(primeira)
        duas[1].append(segunda)
        texto = []
        # The sides take turns going first, so neither always follows the
        # bare window.
        for nome, pasta in (lados if i % 2 == 0 else lados[::-1]):
            lancador, grafico, mapeado, barras = rodada_em(s, pasta)
            medidas[nome][0].append(lancador)
            medidas[nome][1].append(grafico)
            if mapeado is not None:
                medidas[nome][2].append(mapeado)
            if barras is not None:
                medidas[nome][3].append(barras)
            mapa = "" if mapeado is None else f"mapeado {mapeado:.1f} ms, "
            com_barras = "" if barras is None else f", até as barras {barras:.1f} ms"
            texto.append(f"{nome}lançador {mapa}pintado {lancador:.1f} ms, {nome}OFF - LINE até o gráfico "
                         f"{grafico:.1f} ms{com_barras}")
        print(f"rodada {i + 1}: {'; '.join(texto)}; janela nua {nua:.1f} ms; duas janelas nuas {primeira:.1f} + "
              f"{segunda:.1f} ms", flush=True)
    mn = statistics.median(nuas)
    m1, m2 = statistics.median(duas[0]), statistics.median(duas[1])
    print(f"medianas das duas janelas nuas: primeira {m1:.1f} ms + clique até a segunda {m2:.1f} ms = {m1 + m2:.1f} ms; "
          f"razão {(m1 + m2) / mn:.2f} da janela nua", flush=True)
    for nome, _ in lados:
        ml, mg = statistics.median(medidas[nome][0]), statistics.median(medidas[nome][1])
        # The start as the user first sees it: the launcher on the screen,
        # then the chart painted.
        mapa = ""
        if medidas[nome][2]:
            mm = statistics.median(medidas[nome][2])
            mapa = f"lançador mapeado {mm:.1f} ms + gráfico = {mm + mg:.1f} ms, razão {(mm + mg) / mn:.2f}; "
            if medidas[nome][3]:
                # The goal's figure: the chart with its bars on the screen,
                # the zoom timer's wait included, as the user waits it.
                mb = statistics.median(medidas[nome][3])
                mapa += f"lançador mapeado + até as barras = {mm + mb:.1f} ms, razão {(mm + mb) / mn:.2f} (meta 1.5); "
                if mb - mg >= ESPERA_ZOOM_MS:
                    sem_zoom = mb - ESPERA_ZOOM_MS
                    mapa += (f"sem a espera do zoom {mm + sem_zoom:.1f} ms, razão {(mm + sem_zoom) / mn:.2f}; ")
        print(f"medianas {nome or 'deste build '}: {mapa}lançador pintado {ml:.1f} ms (razão {ml / mn:.2f}) + "
              f"gráfico {mg:.1f} ms = {ml + mg:.1f} ms, razão {(ml + mg) / mn:.2f}; janela nua {mn:.1f} ms; "
              f"carga {os.getloadavg()[0]:.2f}", flush=True)


if __name__ == "__main__":
    import argparse
    a = argparse.ArgumentParser()
    a.add_argument("--build", default=os.path.join(FONTE, "build"))
    a.add_argument("--vezes", type=int, default=5)
    a.add_argument("--antigo", help="a bin folder of an earlier build, started in turns with this one")
    args = a.parse_args()
    ambiente = dict(os.environ, QUORVEX_PARTIDA_VEZES=str(args.vezes))
    if args.antigo:
        ambiente["QUORVEX_PARTIDA_ANTIGO"] = os.path.abspath(args.antigo)
    sys.exit(subprocess.call([sys.executable, os.path.join(FONTE, "tests", "e2e", "executa.py"), "--build",
                              os.path.abspath(args.build), "--fonte", FONTE, os.path.abspath(__file__)],
                             env=ambiente))
