"""The start sweeps the temporaries earlier runs left, and only those: one
whose writer still holds its lock stays even though its pid is seen by no
process here (a writer in another PID namespace, stood in for by a process
that locks a temporary named after a finished pid), with its journal; an
unheld one of that pid goes."""
import fcntl
import os
import subprocess

from quorvex_e2e import abre_offline, espera, fecha_programa


def pid_terminado():
    """A pid no process has here, nor can have while the scenario runs (other
    scenarios and programs of the machine may start processes meanwhile):
    one past the highest the kernel hands out."""
    with open("/proc/sys/kernel/pid_max") as f:
        maximo = int(f.read())
    if maximo + 1 < 10**9:
        return maximo + 1
    p = subprocess.Popen(["true"])
    p.wait()
    return p.pid


def cenario(s):
    pid = pid_terminado()
    with s.passo("temporários de outro processo na pasta do programa"):
        s.prepara_pasta()
        seguro = os.path.join(s.home, f".borvel.mdb.tmp-{pid}-1")
        diario = seguro + "-wal"
        solto = os.path.join(s.home, "dados", f".IBOV.dat.tmp-{pid}-2")
        for caminho in (seguro, diario, solto):
            os.makedirs(os.path.dirname(caminho), exist_ok=True)
            with open(caminho, "wb") as f:
                f.write(b"em uso")
        # The live writer: its lock lasts as long as this descriptor.
        escritor = open(seguro, "rb")
        fcntl.flock(escritor, fcntl.LOCK_EX)
    try:
        with s.passo("início: o solto some, o travado fica"):
            janela = abre_offline(s, pelo_comando=False)
            espera(lambda: not os.path.exists(solto), 30, "o temporário solto removido")
            assert os.path.exists(seguro), "o temporário travado foi removido"
            assert os.path.exists(diario), "o diário do temporário travado foi removido"
            s.captura_janela(janela, "inicio")
        with s.passo("fechar"):
            fecha_programa(s, janela)
    finally:
        escritor.close()
