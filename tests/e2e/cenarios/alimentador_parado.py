"""A feeder that stops is seen: on-line with the stand-in feeder, killing it
(and taking its program away, so that it is not started again) turns the
chart's lamp red and the status line says that the quotes are out of date;
the feeder put back is found at a later tick of the chart, started and
followed again, and the lamp and the status line say so; leaving the
program ends the feeder with it."""
import contextlib
import datetime
import os
import re
import shutil
import signal

from quorvex_e2e import abre_offline, digita_login, escolhe_menu, espera, espera_lampada, fecha_programa

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""
PARADO = "Cotações desatualizadas: alimentador de cotações parado"
VERMELHO, VERDE = "#FF0000", "#00FF00"


def alimentadores(s):
    vistos = []
    for pid in s.processos_do_programa():
        with contextlib.suppress(OSError):
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() == "zqfeeder.exe":
                    vistos.append(pid)
    return vistos


def lampada(s, nome, cor):
    """How many pixels of the lamp have the colour, in a new screenshot."""
    return s.pixels_da_cor(s.captura(nome), s.espera_controle(nome="shpON0", na_tela=True), cor)


def cenario(s):
    with s.passo("OFF - LINE, o serviço substituto e o alimentador na pasta do programa"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        programa = os.path.join(s.build, "tools", "zqfeeder", "zqfeeder")
        alimentador = os.path.join(s.home, "zqfeeder.exe")
        shutil.copy(programa, alimentador)
        os.chmod(alimentador, 0o755)
        roteiro = os.path.join(s.home, "zqfeeder.roteiro")
        open(roteiro, "w").close()
    with s.passo("Conectar e entrar: o gráfico segue o alimentador, a luz verde"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        ids = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                     f"gráfico on-line (há {s.titulos()})")
        janela = ids[0]
        espera(lambda: s.config("Argv", "0") is not None, 60, "a sessão deixada pelo alimentador")
        espera(lambda: alimentadores(s), 30, "o alimentador rodando")
        # A record of the feeder on the chart's data line: the chart follows it.
        hoje = datetime.date.today()
        with open(roteiro, "a") as f:
            f.write("IBOV IBOV-12000000-125-11900000-12100000-11800000-2000-20-9000000-"
                    + hoje.strftime("%d/%m/%Y") + " 10:20:00\n")
        s.espera_controle(nome="txtDados", texto="^" + re.escape(f"IBOV (D) - {hoje.strftime('%d/%m/%y')} 10:20:00 "),
                          tempo=30)
        espera_lampada(s, "luz-verde", VERDE, "a luz verde")
        status = s.espera_controle(nome="lblStatus", texto=r"^IBOV ")
        assert "desatualizadas" not in status.texto, status.texto
    with s.passo("o alimentador morto e sem programa: luz vermelha e a linha de estado avisa"):
        os.remove(alimentador)
        for pid in alimentadores(s):
            os.kill(pid, signal.SIGKILL)
        espera(lambda: not alimentadores(s), 15, "o alimentador parar")
        s.espera_controle(nome="lblStatus", texto=r"^IBOV .*" + re.escape(PARADO), tempo=30)
        espera_lampada(s, "luz-vermelha", VERMELHO, "a luz vermelha")
        s.captura_janela(janela, "alimentador-parado")
    with s.passo("o alimentador de volta à pasta: iniciado e seguido outra vez"):
        shutil.copy(programa, alimentador)
        os.chmod(alimentador, 0o755)
        espera(lambda: alimentadores(s), 30, "o alimentador iniciado de novo")
        espera(lambda: "desatualizadas" not in s.espera_controle(nome="lblStatus", texto=r"^IBOV ").texto, 30,
               "a linha de estado sem o aviso")
        espera_lampada(s, "luz-verde-de-novo", VERDE, "a luz verde de novo")
    with s.passo("sair do programa termina o alimentador"):
        fecha_programa(s, janela)
        espera(lambda: not alimentadores(s), 15, f"o alimentador terminar (restam {s.nomes_dos_processos()})")
