#!/usr/bin/env python3
"""Idle benchmark: what one chart window costs while the user does nothing,
against a bare Qt window left open the same way.

    python3 bench/ocioso/ocioso.py --build build [--segundos 30] [--rodadas 3]
                                   [--com-mapa] [--sem-fita]

Under its own Xvfb display, as a user: the launcher, OFF - LINE, the IBOV
chart of the demo data, then nothing. The program runs as in a user's run,
without the end-to-end control map (the click on OFF - LINE goes where a
first, mapped start showed the button); --com-mapa keeps the map on, as the
end-to-end scenarios run it. The chart starts as a user's start shows it:
the ticker tape, which scrolls every 100 ms and so changes the screen ten
times a second, the index panel and the first-start pane; --sem-fita starts
it as a user who hid the tape, where nothing on the screen changes.

After the window has settled, each round watches the program and then
bench/partida/janela_nua --fica (a bare window, shown and left alone; with
the tape shown, --fica --fita: a bare window running a tape of its own) for
the same span, the first side alternating from round to round:
  - CPU time of every thread (/proc), as a share of one core;
  - wake-ups a second: the voluntary context switches of every thread (each
    time a thread that slept is woken, by a timer or by input);
  - with strace on the machine, over a second span of the same length, the
    requests to the X server (writes to its socket) and the calls on the
    per-symbol databases (dados/*.dat and their -wal/-shm).
Beside them, where the memory of each goes (RSS by kind of mapping).
Prints each round, the medians and the ratio to the bare window; the goal
reads 0.05 % of a core and 1 wake-up a second.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, os.path.join(FONTE, "tests", "e2e"))

from quorvex_e2e import FalhaCenario, espera, fecha_programa  # noqa: E402

ASSENTA_S = 6  # the start's deferred steps (zoom, second stage, layout) end well before this


def tarefas(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def amostra(pid):
    """{thread: (CPU seconds, voluntary context switches)}; the scheduler's
    nanoseconds, as the tick counts of stat are too coarse for an idle
    process."""
    r = {}
    for t in tarefas(pid):
        try:
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                cpu = int(f.read().split()[0]) / 1e9
            trocas = 0
            with open(f"/proc/{pid}/task/{t}/status") as f:
                for linha in f:
                    if linha.startswith("voluntary_ctxt_switches:"):
                        trocas = int(linha.split()[1])
            r[t] = (cpu, trocas)
        except OSError:
            pass
    return r


def mede(pid, segundos):
    """(% of a core, wake-ups a second) over `segundos`: each thread's
    growth, a thread started meanwhile counted whole (one that ended
    meanwhile is lost with its last part)."""
    antes = amostra(pid)
    t0 = time.monotonic()
    time.sleep(segundos)
    depois = amostra(pid)
    dt = time.monotonic() - t0
    cpu = sum(c - antes.get(t, (0, 0))[0] for t, (c, _) in depois.items())
    acordadas = sum(w - antes.get(t, (0, 0))[1] for t, (_, w) in depois.items())
    return 100.0 * cpu / dt, acordadas / dt


def chamadas(pid, segundos, tmp):
    """(writes to the X server's socket a second, per-symbol database calls
    in the span)
    from strace over `segundos`; (None, None) without strace."""
    if not shutil.which("strace"):
        return None, None
    saida = os.path.join(tmp, f"strace-{pid}.txt")
    p = subprocess.Popen(["strace", "-f", "-qq", "-yy", "-e", "trace=desc,file,network", "-o", saida, "-p", str(pid)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(segundos)
    p.terminate()
    p.wait(timeout=20)
    x = banco = 0
    nomes = {}
    with open(saida, errors="replace") as f:
        for linha in f:
            m = re.match(r"\d+\s+(\w+)\(", linha)
            if m:
                nomes[m.group(1)] = nomes.get(m.group(1), 0) + 1
            if re.search(r"\b(write|writev|sendmsg|sendto)\(\d+<UNIX-STREAM", linha):
                x += 1
            if re.search(r"dados/[^>\"]*\.dat", linha):
                banco += 1
    if os.path.getsize(saida) == 0:
        return None, None
    mais = sorted(nomes.items(), key=lambda kv: -kv[1])[:8]
    print("  chamadas mais feitas: " + ", ".join(f"{n} {c}" for n, c in mais), flush=True)
    return x / segundos, banco


def memoria(pid):
    """(RSS in MiB, PSS in MiB, [(what, MiB of RSS)] largest first) from
    /proc/<pid>/smaps: the heap and anonymous maps, each library's pages,
    shared memory (the window system's images) and the rest. The PSS shares
    each page among the processes that map it (the libraries of several
    chart-window processes count once in their sum)."""
    partes = {}
    pss = 0
    nome = "?"
    with open(f"/proc/{pid}/smaps") as f:
        for linha in f:
            campos = linha.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", linha):
                caminho = campos[5] if len(campos) > 5 else ""
                if caminho in ("", "[heap]"):
                    nome = "heap e anônimas"
                elif caminho.startswith("/memfd:") or "SYSV" in caminho or caminho.startswith("/dev/shm"):
                    nome = "memória compartilhada"
                elif ".so" in caminho:
                    base = os.path.basename(caminho)
                    nome = "Qt" if base.startswith("libQt6") else \
                        ("ICU" if base.startswith("libicu") else ("borvel" if "quorvex" in base else "outras bibliotecas"))
                elif caminho.endswith("/borvel"):
                    nome = "borvel"
                elif caminho.startswith("["):
                    nome = caminho
                else:
                    nome = "arquivos mapeados"
            elif campos and campos[0] == "Rss:":
                partes[nome] = partes.get(nome, 0) + int(campos[1])
            elif campos and campos[0] == "Pss:":
                pss += int(campos[1])
    total = sum(partes.values()) / 1024
    return total, pss / 1024, sorted(((k, v / 1024) for k, v in partes.items()), key=lambda kv: -kv[1])


def inicia_grafico(s, botao):
    """Starts borvel and clicks OFF - LINE; gives (pid, window)."""
    p = s.inicia(pelo_comando=False)
    s.espera_janela("^Quorvex$", 60)
    if botao is None:
        b = espera(lambda: [c for c in s.procura(no_lugar=True, texto="^OFF - LINE$", titulo="^Quorvex$")
                            if c.habilitado], 30, "OFF - LINE habilitado")[0]
        botao = b.centro
    else:
        time.sleep(2)  # the launcher's button turns enabled once its checks ran
    s.aponta(*botao)
    s.xdotool("click", 1)
    janela = s.espera_janela(r"^IBOV \(D\) - ", 30)
    return p.pid, janela, botao


def cenario(s):
    segundos = float(os.environ.get("QUORVEX_OCIOSO_SEGUNDOS", "30"))
    rodadas = int(os.environ.get("QUORVEX_OCIOSO_RODADAS", "3"))
    com_mapa = os.environ.get("QUORVEX_OCIOSO_COM_MAPA") == "1"
    # The chart as a user's start shows it: the index panel and the
    # first-start pane as they come, the tape unless --sem-fita.
    s.fita_oculta = os.environ.get("QUORVEX_OCIOSO_SEM_FITA") == "1"
    s.indice_oculto = False
    s.sem_painel_inicial = False
    s.prepara_pasta()
    # A first, mapped start finds the button, warms the caches and leaves
    # the first-start steps behind, as a returning user has them.
    pid, janela, botao = inicia_grafico(s, None)
    time.sleep(ASSENTA_S)
    fecha_programa(s, janela)
    if not com_mapa:
        s.ambiente_extra["QUORVEX_MAPA_CONTROLES"] = ""
    pid, janela, _ = inicia_grafico(s, botao)
    time.sleep(ASSENTA_S)
    # With the tape shown the floor is a bare window running a tape of its
    # own, at the same pace.
    nua = subprocess.Popen([os.path.join(s.build, "bench", "partida", "janela_nua"), "--fica"]
                           + ([] if s.fita_oculta else ["--fita"]), env=s.ambiente(),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(ASSENTA_S)
    medidas = {"borvel": [], "nua": []}
    try:
        for i in range(rodadas):
            lados = [("borvel", pid), ("nua", nua.pid)]
            texto = []
            for nome, alvo in (lados if i % 2 == 0 else lados[::-1]):
                cpu, acordadas = mede(alvo, segundos)
                medidas[nome].append((cpu, acordadas))
                texto.append(f"{nome} {cpu:.3f} % de um núcleo, {acordadas:.2f} despertares/s")
            print(f"rodada {i + 1}: {'; '.join(texto)}", flush=True)
        # Which threads wake: a span of the program, thread by thread.
        antes = amostra(pid)
        time.sleep(min(segundos, 10))
        depois = amostra(pid)
        linhas = []
        for t, (c, w) in depois.items():
            try:
                with open(f"/proc/{pid}/task/{t}/comm") as f:
                    nome_t = f.read().strip()
            except OSError:
                nome_t = t
            dw = w - antes.get(t, (0, 0))[1]
            if dw:
                linhas.append(f"{nome_t} {dw / min(segundos, 10):.2f}/s")
        print("despertares por thread: " + (", ".join(linhas) or "nenhum"), flush=True)
        for nome, alvo in (("borvel", pid), ("nua", nua.pid)):
            total, pss, partes = memoria(alvo)
            print(f"memória {nome}: PSS {pss:.1f} MiB, RSS {total:.1f} MiB = " + ", ".join(f"{k} {v:.1f}" for k, v in partes if v >= 0.1),
                  flush=True)
        tmp = tempfile.mkdtemp(prefix="ocioso-", dir=s.tmp)
        for nome, alvo in (("borvel", pid), ("nua", nua.pid)):
            x, banco = chamadas(alvo, segundos, tmp)
            if x is None:
                print(f"strace {nome}: nada registrado (sem permissão de rastrear?)", flush=True)
            else:
                print(f"strace {nome}, {segundos:.0f} s: {x:.2f} escritas/s ao servidor X, "
                      f"{banco} chamadas nos bancos dados/*.dat", flush=True)
    finally:
        nua.terminate()
        nua.wait(timeout=20)
    mc = statistics.median(c for c, _ in medidas["borvel"])
    ma = statistics.median(a for _, a in medidas["borvel"])
    nc = statistics.median(c for c, _ in medidas["nua"])
    na = statistics.median(a for _, a in medidas["nua"])
    nua_nome = "janela nua" if s.fita_oculta else "janela nua com fita"
    print(f"medianas: borvel {mc:.3f} % de um núcleo (meta 0.05 %), {ma:.2f} despertares/s (meta 1); "
          f"{nua_nome} {nc:.3f} %, {na:.2f}/s; razão CPU {mc / nc if nc else float('inf'):.2f}, "
          f"despertares {ma / na if na else float('inf'):.2f}; carga {os.getloadavg()[0]:.2f}", flush=True)
    # Without the map the window's closing question cannot be found: the
    # session's end closes the program.
    if com_mapa:
        fecha_programa(s, janela)


if __name__ == "__main__":
    import argparse
    a = argparse.ArgumentParser()
    a.add_argument("--build", default=os.path.join(FONTE, "build"))
    a.add_argument("--segundos", type=float, default=30)
    a.add_argument("--rodadas", type=int, default=3)
    a.add_argument("--com-mapa", action="store_true")
    a.add_argument("--sem-fita", action="store_true")
    args = a.parse_args()
    ambiente = dict(os.environ, QUORVEX_OCIOSO_SEGUNDOS=str(args.segundos), QUORVEX_OCIOSO_RODADAS=str(args.rodadas),
                    QUORVEX_OCIOSO_COM_MAPA="1" if args.com_mapa else "0",
                    QUORVEX_OCIOSO_SEM_FITA="1" if args.sem_fita else "0")
    sys.exit(subprocess.call([sys.executable, os.path.join(FONTE, "tests", "e2e", "executa.py"), "--build",
                              os.path.abspath(args.build), "--fonte", FONTE, os.path.abspath(__file__)],
                             env=ambiente))
