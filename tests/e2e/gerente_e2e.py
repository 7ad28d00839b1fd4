"""Steps the signal-robot manager's scenarios share: the manager opened from
the main menu of the demo chart, its robots added and set up from the
keyboard, and the stand-ins of its outside peers in the program folder: the
order router (rzq.exe, answering by a script), the quote feeder (zqfeeder,
the WIN contract's live record) and the signal stream (zqsinais)."""
import datetime
import os
import shutil
import subprocess
from zoneinfo import ZoneInfo

from quorvex_e2e import abre_offline, escolhe_menu

GERENTE = "^Gerenciador Varelux$"
SERIE = "Z26"
CONTRATO = "WIN" + SERIE


def agora_programa():
    """The robots' clock: the exchange's time (America/Sao_Paulo), whatever
    the machine's zone, which stamps the robots' day and logs."""
    return datetime.datetime.now(ZoneInfo("America/Sao_Paulo")).replace(tzinfo=None)


class Substituto:
    """A stand-in copied into the program folder, run from there with a
    script file beside it that the scenario appends lines to."""

    def __init__(self, s, construido, nome, roteiro):
        self.s = s
        self.exe = os.path.join(s.home, nome)
        shutil.copy(os.path.join(s.build, "tools", construido), self.exe)
        os.chmod(self.exe, 0o755)
        self.roteiro = os.path.join(s.home, roteiro)
        open(self.roteiro, "a").close()
        self.log = open(os.path.join(s.artefatos, nome + ".log"), "ab")
        self.p = subprocess.Popen([self.exe], env=s.ambiente(), cwd=s.home, start_new_session=True,
                                  stdout=self.log, stderr=self.log)
        s._filhos.append(self.p)

    def escreve(self, linha):
        with open(self.roteiro, "a") as f:
            f.write(linha + "\n")

    def para(self):
        if self.p.poll() is None:
            self.p.terminate()
            self.p.wait(10)


def registro_cotacao(simbolo, centesimos, quando):
    """The feeder's live record: symbol, last price in hundredths, ..., time."""
    return f"{simbolo}-{centesimos}-0-{centesimos}-{centesimos}-{centesimos}-10-2-1000-{quando:%d/%m/%Y %H:%M:%S}"


def sinal_venda(preco, quando, serie=1):
    """A stream message with the sell record of one series."""
    return f"{SERIE}#T{serie}@V@{preco}@{quando:%Y%m%d%H%M%S}"


def abre_gerente(s):
    """The demo chart and the manager opened from "Estratégias & Robô"."""
    janela = abre_offline(s)
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuVX1")
    return janela, s.espera_janela(GERENTE, 30)


def aperta(s, nome):
    """A button of the manager, clicked."""
    s.clica(nome=nome, titulo=GERENTE)


def digita(s, nome, texto):
    s.clica(nome=nome, titulo=GERENTE)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)


def adiciona_robo(s, i, qtde, descidas_sinal=0):
    """"+ Robô", then its panel: the signal (Down keys from VX 1), WIN, the
    quantity, no adjustment or stops; "Incluir"."""
    aperta(s, "cmdNRobo")
    s.espera_controle(nome=f"lAtQt{i}", titulo=GERENTE, texto=f"^{i + 1}$")
    aperta(s, f"lConfig{i}")
    s.espera_controle(nome="fraConfig1", titulo=GERENTE)
    # The panel opens with the signal list focused.
    s.espera_foco(nome="cboSinal")
    s.tecla("Home")
    for _ in range(descidas_sinal):
        s.tecla("Down")
    digita(s, "txtQtde", str(qtde))
    aperta(s, "cmdIncluir")
    s.espera_controle(nome=f"lAtQt{i}", titulo=GERENTE, texto=f"^W{qtde}$")


def liga(s):
    """LIGAR and the router question answered yes: "VX LIGADO"."""
    aperta(s, "cmdON")
    s.espera_janela("^Pergunta Importante$", 20)
    s.responde_caixa("^(&)?Sim$", "^Pergunta Importante$")
    s.espera_controle(nome="lblON", titulo=GERENTE, texto="^VX LIGADO$", tempo=20)


def guarda_captura(s, caminho, nome):
    """A screenshot kept for docs/capturas when the run refreshes them."""
    pasta = s.pasta_capturas_docs()
    if pasta:
        shutil.copy(caminho, os.path.join(pasta, nome))


def linhas(caminho):
    """The lines of a file a stand-in writes; none before it is there."""
    if not os.path.exists(caminho):
        return []
    with open(caminho, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def ordens_vx(rzq):
    """The signal robots' orders the router took (its .ordens lines)."""
    return linhas(rzq.exe + ".ordens")
