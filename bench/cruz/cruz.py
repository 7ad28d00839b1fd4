#!/usr/bin/env python3
"""Crosshair benchmark: the CPU time one pointer move costs the real borvel
with "Cursor" on, against a bare Qt window repainting a crosshair.

    python3 bench/cruz/cruz.py --build build [--movimentos 600] [--rodadas 5]
                               [--nucleo 12] [--inteira] [--perf arquivo]

Under its own Xvfb display, as a user: the launcher, OFF - LINE, the IBOV
chart of the demo data, the "Cursor" box checked. Beside it
bench/cruz/cruz_nua, a bare Qt window of the chart window's size that keeps
a chart-like picture and repaints a crosshair with a small read-out on every
move (--inteira: it repaints its whole window at every move instead).

Each round sends the same path of real pointer moves (xdotool, one move at a
time) over the price pane and over the same spot of the bare window, the two
sides one after the other, the first side alternating from round to round.
After each move the script waits until the receiving process has handled it
(its CPU time rose and then stopped rising), so that no move is merged into
the next; it never sleeps a fixed time as the measure. A side's figure is
its CPU time (every thread, from /proc) over the moves, divided by their
number; the X server's CPU time per move is shown beside it. Prints each
round, the medians and the ratio program / bare window.

--nucleo pins Xvfb, the window manager, both programs and xdotool to that
core (the script itself runs elsewhere). While the moves are measured the
program's control map (the end-to-end suite's view of its widgets) is put
out of its reach, so that writing the map is no part of the figure; the map
comes back between rounds to check that the crosshair's read-out still
follows the pointer.
"""
import contextlib
import math
import os
import statistics
import subprocess
import sys
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(FONTE, "tests", "e2e"))

from quorvex_e2e import FalhaCenario, abre_offline, espera, fecha_programa  # noqa: E402

# A move counts as handled once the process's CPU time rose and then stayed
# put this long.
CALMA_S = 0.003
# A move that raised no CPU time within this long is counted as missed.
LIMITE_S = 0.5


def tarefas(pid):
    try:
        return sorted(os.listdir(f"/proc/{pid}/task"))
    except OSError:
        return []


def cpu_ns(pid):
    """On-CPU time of every live thread of the process, in ns (schedstat)."""
    total = 0
    for t in tarefas(pid):
        with contextlib.suppress(OSError, ValueError, IndexError):
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
    return total


def cpu_stat_ns(pid):
    """utime + stime of the whole process (ended threads too), in ns."""
    with open(f"/proc/{pid}/stat", "rb") as f:
        campos = f.read().rsplit(b")", 1)[1].split()
    return (int(campos[11]) + int(campos[12])) * 1_000_000_000 // os.sysconf("SC_CLK_TCK")


class Gasto:
    """CPU time of a process from now on, in ns: schedstat is exact but
    forgets threads that ended meanwhile; utime + stime then counts them, at
    the clock tick's grain."""

    def __init__(self, pid):
        self.pid, self.tarefas = pid, tarefas(pid)
        self.exato, self.stat = cpu_ns(pid), cpu_stat_ns(pid)

    def ate_agora(self):
        if tarefas(self.pid) == self.tarefas:
            return cpu_ns(self.pid) - self.exato
        return cpu_stat_ns(self.pid) - self.stat


def prende(pid, nucleo):
    """Pins every thread of a running process to the core."""
    for t in tarefas(pid):
        with contextlib.suppress(OSError):
            os.sched_setaffinity(int(t), {nucleo})


@contextlib.contextmanager
def no_nucleo(nucleo):
    """What this thread starts meanwhile runs on the core (children inherit
    the mask)."""
    if nucleo is None:
        yield
        return
    antes = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {nucleo})
    try:
        yield
    finally:
        os.sched_setaffinity(0, antes)


def espera_tratado(pid, antes):
    """Waits until the process handled the move: its CPU time rose above
    `antes` and stopped rising. (new CPU time, handled)."""
    inicio = time.monotonic()
    atual = cpu_ns(pid)
    while atual == antes:
        if time.monotonic() - inicio > LIMITE_S:
            return atual, False
        time.sleep(0.0002)
        atual = cpu_ns(pid)
    parado = time.monotonic()
    while time.monotonic() - parado < CALMA_S:
        time.sleep(0.0003)
        agora = cpu_ns(pid)
        if agora != atual:
            atual, parado = agora, time.monotonic()
    return atual, True


def acalma(pid, tempo=0.05):
    """Waits until the process has used no CPU for `tempo` seconds."""
    def quieto():
        a = cpu_ns(pid)
        time.sleep(tempo)
        return cpu_ns(pid) == a
    espera(quieto, 20, "o processo ficar ocioso", intervalo=0)


def caminho(largura, altura, n):
    """n points (offsets in a pane of that size): left to right and back in
    steps of 3 pixels, swinging up and down; every point differs from the
    one before."""
    x0, x1 = int(largura * 0.05), int(largura * 0.95)
    pontos = []
    for i in range(n):
        volta = (i * 3) % (2 * (x1 - x0))
        x = x0 + (volta if volta < x1 - x0 else 2 * (x1 - x0) - volta)
        y = int(altura * (0.5 + 0.35 * math.sin(i / 23.0)))
        pontos.append((x, y))
    return pontos


def mede(s, pid, xvfb, janela, origem, pontos, nucleo, perfil=None):
    """The moves over the window, each once handled: (ms per move of the
    process, ms per move of the X server, missed moves). With `perfil`, a
    perf record of the process over the moves goes to that file."""
    s.ativa(janela)
    ox, oy = origem
    s.aponta(ox + pontos[0][0] - 5, oy + pontos[0][1])
    acalma(pid)
    inicio, inicio_x = Gasto(pid), Gasto(xvfb)
    atual, perdidos = inicio.exato, 0
    ambiente = s.ambiente_x()
    prende_filho = (lambda: os.sched_setaffinity(0, {nucleo})) if nucleo is not None else None
    perf = None
    if perfil:
        perf = subprocess.Popen(["perf", "record", "-q", "-g", "--call-graph", "dwarf,16384", "-F", "2000",
                                 "-p", str(pid), "-o", perfil], stdout=s.log, stderr=s.log)
        espera(lambda: os.path.exists(perfil) and os.path.getsize(perfil) > 0, 20, "o perf começar")
    for x, y in pontos:
        subprocess.run(["xdotool", "mousemove", "--sync", str(ox + x), str(oy + y)], env=ambiente,
                       preexec_fn=prende_filho, check=True, timeout=30)
        atual, tratado = espera_tratado(pid, atual)
        perdidos += not tratado
    if perf:
        perf.send_signal(2)
        perf.wait(60)
    n = len(pontos)
    return inicio.ate_agora() / n / 1e6, inicio_x.ate_agora() / n / 1e6, perdidos


@contextlib.contextmanager
def sem_mapa(s):
    """The program's control map out of its reach: a file where its folder
    was, so no write of the map succeeds (root too)."""
    fora = s.mapa + ".fora"
    os.rename(s.mapa, fora)
    with open(s.mapa, "w"):
        pass
    try:
        yield
    finally:
        os.remove(s.mapa)
        os.rename(fora, s.mapa)


def confere_leitura(s, janela, p):
    """Moves the pointer over the pane and waits for the crosshair: its
    price box and the read-out of the bar under it, another bar at another
    spot (the box is still checked and the crosshair follows)."""
    s.ativa(janela)
    s.espera_controle(nome="chkCursor", marcado=True)
    vistas = set()
    for fx in (0.4, 0.6):
        instante = time.time()
        s.aponta(p.x + int(p.largura * fx), p.y + p.altura // 2)

        def leitura():
            if not s.procura(nome="txtValor"):
                return None
            return [c for c in s.procura(nome="txtDados") if c.texto.startswith("IBOV (D) - ") and c.texto not in vistas]
        vistas.add(s.espera_mapa_apos(instante, condicao=leitura, descricao="a leitura da barra sob a cruz")[0].texto)


def cenario(s):
    n = int(os.environ.get("QUORVEX_CRUZ_MOVIMENTOS", "600"))
    rodadas = int(os.environ.get("QUORVEX_CRUZ_RODADAS", "5"))
    nucleo = os.environ.get("QUORVEX_CRUZ_NUCLEO")
    nucleo = int(nucleo) if nucleo else None
    inteira = os.environ.get("QUORVEX_CRUZ_INTEIRA") == "1"
    xvfb = s._filhos[0].pid
    if nucleo is not None:
        for filho in s._filhos:
            prende(filho.pid, nucleo)
    s.prepara_pasta()
    with no_nucleo(nucleo):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        s.clica(nome="chkCursor")
    s.espera_controle(nome="chkCursor", marcado=True)
    p = s.espera_controle(nome="P")
    programa = p.pid
    jx, jy, jl, ja = s.geometria(janela)
    nua_argv = [os.path.join(s.build, "bench", "cruz", "cruz_nua"), str(jl), str(ja)] + (["--inteira"] if inteira else [])
    with no_nucleo(nucleo):
        nua = subprocess.Popen(nua_argv, env=s.ambiente(), stdout=s.log, stderr=s.log, start_new_session=True)
    s._filhos.append(nua)
    janela_nua = s.espera_janela("^cruz nua$", 20)
    espera(lambda: s.geometria(janela_nua)[2:] == (jl, ja), 10, "a janela nua no tamanho do gráfico")
    nx, ny, _, _ = s.geometria(janela_nua)
    pontos = caminho(p.largura, p.altura, n)
    # The same path: over the price pane, and over the same spot of the bare window.
    lados = {"programa": (programa, janela, (p.x, p.y)),
             "nua": (nua.pid, janela_nua, (nx + p.x - jx, ny + p.y - jy))}
    confere_leitura(s, janela, p)
    resultados = {"programa": [], "nua": []}
    for r in range(rodadas + 1):
        ordem = ["programa", "nua"] if r % 2 else ["nua", "programa"]
        linha = {}
        for lado in ordem:
            pid, jan, origem = lados[lado]
            perfil = os.environ.get("QUORVEX_CRUZ_PERF") if lado == "programa" and r == rodadas else None
            with sem_mapa(s):
                linha[lado] = mede(s, pid, xvfb, jan, origem, pontos, nucleo, perfil)
            if lado == "programa":
                confere_leitura(s, janela, p)
        # The first round warms both sides (caches, fonts, first paints).
        if r == 0:
            continue
        for lado in linha:
            resultados[lado].append(linha[lado])
        (mp, xp, pp), (mn, xn, pn) = linha["programa"], linha["nua"]
        print(f"rodada {r}: programa {mp:.3f} ms/movimento (X {xp:.3f}), janela nua {mn:.3f} ms/movimento "
              f"(X {xn:.3f}), razão {mp / mn:.2f}" + (f"; sem resposta: {pp} e {pn}" if pp or pn else ""),
              flush=True)
    s.ativa(janela)
    s.aponta(p.x + p.largura // 3, p.y + p.altura // 3)
    confere_leitura(s, janela, p)
    s.captura("cruz-programa")
    s.ativa(janela_nua)
    s.aponta(nx + p.x - jx + p.largura // 3, ny + p.y - jy + p.altura // 3)
    acalma(nua.pid)
    s.captura("cruz-nua")
    mp = statistics.median(v[0] for v in resultados["programa"])
    mn = statistics.median(v[0] for v in resultados["nua"])
    xp = statistics.median(v[1] for v in resultados["programa"])
    xn = statistics.median(v[1] for v in resultados["nua"])
    print(f"medianas ({n} movimentos, janela {jl}x{ja}, painel {p.largura}x{p.altura}): programa {mp:.3f} ms, "
          f"janela nua{' inteira' if inteira else ''} {mn:.3f} ms, razão {mp / mn:.2f}; X: {xp:.3f} e {xn:.3f} ms; "
          f"carga {os.getloadavg()[0]:.2f}", flush=True)
    nua.terminate()
    nua.wait(10)
    fecha_programa(s, janela)


if __name__ == "__main__":
    import argparse
    a = argparse.ArgumentParser()
    a.add_argument("--build", default=os.path.join(FONTE, "build"))
    a.add_argument("--movimentos", type=int, default=600)
    a.add_argument("--rodadas", type=int, default=5)
    a.add_argument("--nucleo", type=int)
    a.add_argument("--inteira", action="store_true")
    a.add_argument("--perf", help="a perf record of the program over the last round's moves, to this file")
    args = a.parse_args()
    ambiente = dict(os.environ, QUORVEX_CRUZ_MOVIMENTOS=str(args.movimentos), QUORVEX_CRUZ_RODADAS=str(args.rodadas),
                    QUORVEX_CRUZ_NUCLEO="" if args.nucleo is None else str(args.nucleo),
                    QUORVEX_CRUZ_INTEIRA="1" if args.inteira else "",
                    QUORVEX_CRUZ_PERF=os.path.abspath(args.perf) if args.perf else "")
    sys.exit(subprocess.call([sys.executable, os.path.join(FONTE, "tests", "e2e", "executa.py"), "--build",
                              os.path.abspath(args.build), "--fonte", FONTE, os.path.abspath(__file__)],
                             env=ambiente))
