#!/usr/bin/env python3
"""Runs one end-to-end scenario: executa.py --build <dir> --fonte <dir> <scenario file>.

Exit status 0 passed, 1 failed, 77 skipped (a known fault owned elsewhere;
CTest reports it as skipped). Screenshots, the control map at a failure and
the program's output stay in <build>/e2e/<scenario>/.
"""
import argparse
import contextlib
import fcntl
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quorvex_e2e  # noqa: E402

PULA = 77

# Every scenario of the machine (of any checkout) holds this lock while it
# runs: shared by those in a namespace of their own, which cannot see each
# other's programs, and exclusive by one that runs without a namespace,
# whose program would take any other scenario's program for its own.
TRAVA_MAQUINA = os.path.join(tempfile.gettempdir(), "quorvex-e2e-maquina.lock")


def trava_maquina(exclusiva):
    """Takes the machine-wide lock and gives its open file (the lock lasts
    while it stays open). A turnstile keeps the exclusive taker's turn: while
    it waits, no new shared taker gets in ahead of it."""
    def abre(caminho):
        f = open(caminho, "a")
        with contextlib.suppress(OSError):
            os.chmod(caminho, 0o666)
        return f
    catraca = abre(TRAVA_MAQUINA + ".catraca")
    trava = abre(TRAVA_MAQUINA)
    try:
        fcntl.flock(catraca, fcntl.LOCK_EX)
        if exclusiva:
            try:
                fcntl.flock(trava, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except OSError:
                print("sem namespace de processos: aguardando os outros cenários terminarem para rodar sozinho",
                      flush=True)
                fcntl.flock(trava, fcntl.LOCK_EX)
        else:
            fcntl.flock(trava, fcntl.LOCK_SH)
    finally:
        catraca.close()
    return trava


def isola():
    """Runs this scenario again in a process namespace of its own, when the
    machine allows it: the program then sees only the processes of this
    scenario (another checkout's scenario running at the same time is not
    taken for one of its windows), and whatever the scenario started ends
    with it. Returns the exit status, or None where no namespace can be made."""
    if os.environ.get("QV_E2E_ISOLADO") or not shutil.which("unshare"):
        return None
    # QUORVEX_E2E_SEM_NAMESPACE=1 runs the scenario as on a machine that
    # allows no namespace (to try the fallback: the lock, alone).
    if os.environ.get("QUORVEX_E2E_SEM_NAMESPACE"):
        return None
    comando = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
    try:
        if subprocess.run(comando + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=20).returncode != 0:
            return None
    except (OSError, subprocess.SubprocessError):
        return None
    ambiente = dict(os.environ, QV_E2E_ISOLADO="1")
    trava = trava_maquina(exclusiva=False)  # noqa: F841 (held until this process ends)
    filho = subprocess.Popen(comando + [sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                             env=ambiente)

    # unshare itself ignores SIGTERM and SIGINT while it waits: the signal
    # goes to the scenario inside, whose clean-up then runs as usual.
    def repassa(numero, _quadro):
        try:
            with open(f"/proc/{filho.pid}/task/{filho.pid}/children") as f:
                dentro = [int(p) for p in f.read().split()]
        except OSError:
            dentro = []
        for pid in dentro:
            with contextlib.suppress(OSError):
                os.kill(pid, numero)
        if not dentro:
            filho.kill()
    signal.signal(signal.SIGTERM, repassa)
    signal.signal(signal.SIGINT, repassa)
    return filho.wait()


def main():
    isolado = isola()
    if isolado is not None:
        return isolado
    if not os.environ.get("QV_E2E_ISOLADO"):
        # No namespace: this scenario runs alone on the machine.
        trava = trava_maquina(exclusiva=True)  # noqa: F841 (held until this process ends)
    a = argparse.ArgumentParser()
    a.add_argument("--build", required=True)
    a.add_argument("--fonte", required=True)
    a.add_argument("cenario")
    args = a.parse_args()
    nome = os.path.splitext(os.path.basename(args.cenario))[0]
    spec = importlib.util.spec_from_file_location(f"cenario_{nome}", args.cenario)
    modulo = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modulo)

    # CTest's time-out and a Ctrl+C end the scenario through the clean-up.
    def interrompe(numero, _quadro):
        raise KeyboardInterrupt(f"sinal {numero}")
    signal.signal(signal.SIGTERM, interrompe)

    # The program takes any process of this user with its name for another
    # window of its own session: a scenario waits for such strangers to end,
    # and says so when they stay.
    estranhos = quorvex_e2e.espera_sem_estranhos(60)
    if estranhos:
        print(f"aviso: outros processos do programa seguem rodando ({estranhos}); o cenário pode vê-los",
              flush=True)

    artefatos = os.path.join(args.build, "e2e", nome)
    inicio = time.monotonic()
    print(f"cenário {nome}", flush=True)
    try:
        with quorvex_e2e.Sessao(nome, args.build, args.fonte, artefatos) as s:
            s.inicia_display()
            modulo.cenario(s)
    except quorvex_e2e.Esperado as e:
        print(f"PULADO: {e}", flush=True)
        return PULA
    except (AssertionError, KeyboardInterrupt) as e:
        print(f"FALHOU: {e}\n(capturas e registro do programa em {artefatos})", flush=True)
        return 1
    print(f"passou em {time.monotonic() - inicio:.1f} s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
