"""The stand-in mail server (tools/smtp_teste) for the scenarios that mail."""
import os
import subprocess

from quorvex_e2e import espera


def servidor_smtp(s):
    """The stand-in mail server and the file it prints its mails to."""
    saida = os.path.join(s.artefatos, "smtp_teste.log")
    log = open(saida, "wb")
    p = subprocess.Popen([os.path.join(s.build, "tools", "smtp_teste", "smtp_teste"), "-p", "0"], stdout=log,
                         stderr=log, cwd=s.tmp, start_new_session=True)

    def porta():
        with open(saida) as f:
            primeira = f.readline().strip()
        return primeira.rsplit(":", 1)[1] if primeira.startswith("smtp://") else None
    return p, log, saida, espera(porta, 15, "a porta do servidor de e-mail substituto")
