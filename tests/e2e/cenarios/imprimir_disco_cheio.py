"""The "Imprimir Gráfico" button with no printer, the PDF chosen on a disk
too small for it (a 64 KB tmpfs, mounted in the scenario's own mount
namespace): the program says it could not print, claims no success, and
leaves nothing on that disk, neither a cut PDF nor a temporary."""
import os
import subprocess

from quorvex_e2e import Esperado, abre_offline, digita_caminho, fecha_programa


def cenario(s):
    pasta = os.path.join(s.tmp, "pequeno")
    os.makedirs(pasta, exist_ok=True)
    montado = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", pasta],
                             capture_output=True, text=True)
    if montado.returncode != 0:
        raise Esperado("sem permissão para montar o disco pequeno (tmpfs): " + montado.stderr.strip())
    try:
        pdf = os.path.join(pasta, "grafico.pdf")
        with s.passo("gráfico do IBOV"):
            janela = abre_offline(s)
            s.ativa(janela)
            s.espera_controle(nome="btn_imprimir", na_tela=True)
        with s.passo('"Imprimir Gráfico" num disco sem espaço: o erro, e nada no disco'):
            s.clica(nome="btn_imprimir")
            digita_caminho(s, "Imprimir em PDF", pdf)
            s.espera_janela("^Erro$", 20)
            s.captura("erro_pdf")
            assert not os.listdir(pasta), os.listdir(pasta)
            s.tecla("Return")
            s.espera_sem_janela("^Erro$")
        with s.passo("fechar"):
            fecha_programa(s, janela)
    finally:
        subprocess.run(["umount", "-l", pasta])
