"""A user who clicks OFF - LINE as soon as the launcher shows, on a loaded
machine: the launcher prepares chart window 1 while it waits for a choice,
and that work never eats the click. One click, 0.3 s after the launcher's
window is mapped, with processes that burn the program's core beside it,
opens the chart of IBOV; no second click is given."""
import os
import subprocess
import sys
import time

from quorvex_e2e import FalhaCenario, espera

# Two burners on the program's one core: the program gets a third of it.
QUEIMADORES = 2


def nucleo_do_cenario():
    """The core this scenario keeps busy: the one it runs on now (scenarios
    side by side take different ones), among those it may run on."""
    permitidos = os.sched_getaffinity(0)
    try:
        with open("/proc/self/stat") as f:
            # Field 39, after the name in parentheses: the core last run on.
            atual = int(f.read().rsplit(")", 1)[1].split()[36])
    except (OSError, ValueError, IndexError):
        atual = -1
    return atual if atual in permitidos else min(permitidos)


def cenario(s):
    nucleo = nucleo_do_cenario()
    # The program, started by this process, inherits its core; the burners
    # are started on it too, and stop with the scenario.
    afinidade = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {nucleo})
    queimadores = []
    try:
        with s.passo("um clique em OFF - LINE 0,3 s depois de o lançador aparecer, com a máquina carregada, "
                     "abre o gráfico"):
            s.prepara_pasta()
            for _ in range(QUEIMADORES):
                queimadores.append(subprocess.Popen([sys.executable, "-c", "while True: pass"]))
            s.inicia()
            s.espera_janela("^Quorvex$", 60)
            mapeado = time.time()
            botao = espera(lambda: s.procura(texto="^OFF - LINE$", titulo="^Quorvex$"), 15,
                           "o botão OFF - LINE no mapa de controles")[0]
            espera(lambda: time.time() >= mapeado + 0.3, 2, "0,3 s depois de o lançador aparecer", intervalo=0.02)
            atraso = time.time() - mapeado
            s.aponta(*botao.centro)
            s.xdotool("click", 1)
            try:
                s.espera_janela(r"^IBOV \(D\) - ", 40)
            except FalhaCenario as e:
                raise FalhaCenario(f"{e}; o clique veio {atraso:.2f} s depois de o lançador aparecer "
                                   f"(botão {'habilitado' if botao.habilitado else 'cinza'} no mapa)") from None
            s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
            s.captura("grafico_do_primeiro_clique")
    finally:
        for q in queimadores:
            q.kill()
            q.wait()
        os.sched_setaffinity(0, afinidade)
