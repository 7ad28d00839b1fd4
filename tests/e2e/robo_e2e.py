"""Steps the robot-order scenarios share: an on-line 15-minute chart of IBOV
against the stand-in service, the Parabolic SAR on it, a strategy of the SAR
whose robot (automatic) is switched on with "Ver no Gráfico",
the stand-in order router (rzq.exe) in the program folder, and the day's
trades that the live update turns into new bars: a steep rise, whose bar is
a buy signal of the SAR."""
import datetime
import os
import re
import shutil
import subprocess

from quorvex_e2e import abre_offline, digita_login, escolhe_menu, espera
from estrategia_e2e import TITULO, liga, liga_sar, marca

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
CONFIG = "^Robô Config - Estratégia Automática$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nEmail=maria@exemplo.com\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""
STATUS = r"^IBOV  (\d\d/\d\d/\d\d) (\d\d:\d\d)  Fech ([0-9.]+),(\d\d)  \((\d+) barras\)$"
# The order mark's colour on the dark chart (&HFFFF).
COR_ORDEM = "#FFFF00"


class Roteador:
    """The stand-in router, installed as rzq.exe in the program folder."""

    def __init__(self, s):
        self.s = s
        self.exe = os.path.join(s.home, "rzq.exe")
        shutil.copy(os.path.join(s.build, "tools", "roteador", "rzq.exe"), self.exe)
        self.p = None

    def inicia(self, *modo):
        if os.path.exists(self.exe + ".janela"):
            os.remove(self.exe + ".janela")
        self.log = open(os.path.join(self.s.artefatos, "rzq.log"), "ab")
        self.p = subprocess.Popen([self.exe, "--janela", *modo], env=self.s.ambiente(), cwd=self.s.home,
                                  start_new_session=True, stdout=self.log, stderr=self.log)
        self.s._filhos.append(self.p)
        espera(lambda: os.path.exists(self.exe + ".janela"), 15, "o roteador substituto escutando")

    def vivo(self):
        return self.p is not None and self.p.poll() is None

    def para(self):
        if self.p and self.p.poll() is None:
            self.p.terminate()
            self.p.wait(10)
        self.p = None

    def ordens(self):
        """The robot orders the router took (the .msgs lines of code 3)."""
        if not os.path.exists(self.exe + ".msgs"):
            return []
        with open(self.exe + ".msgs", encoding="utf-8", errors="replace") as f:
            return [l for l in f if re.match(r"^3 (COMPRA|VENDA) ", l) and "Auto: " in l]


def ok(s, titulo, texto=None, botao="^OK$"):
    s.espera_janela(f"^{titulo}$", 20)
    if texto:
        s.espera_controle(titulo=f"^{titulo}$", texto=texto)
    s.responde_caixa(botao, f"^{titulo}$")


def sim(s, titulo, texto=None):
    ok(s, titulo, texto, botao="^(&)?Sim$")


def digita(s, nome, texto):
    s.clica(nome=nome, titulo=CONFIG)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)


def grafico_online(s, base):
    """Off-line demo, Conectar, login: the on-line 15-minute IBOV chart; its
    newest day, close (hundredths) and bar count."""
    janela = abre_offline(s)
    escolhe_menu(s, janela, 0, "mnuArquivo0")
    s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
    s.responde_caixa("^Sim$")
    s.espera_janela(LOGIN, 30)
    digita_login(s, CPF, "abc123", LOGIN)
    espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
           f"gráfico on-line (há {s.titulos()})")
    s.clica(nome="optPeriodo3")
    janela = s.espera_janela(r"^IBOV \(15\) - ", 30)
    status = s.espera_controle(nome="lblStatus", texto=STATUS, tempo=30)
    m = re.search(STATUS, status.texto)
    dia = datetime.datetime.strptime(m.group(1), "%d/%m/%y").date()
    nivel, barras = int(m.group(3).replace(".", "") + m.group(4)), int(m.group(5))
    # The demo's history follows the calendar and may end rising, with the
    # SAR under the bars: a fall of a third on the next day puts it above
    # them before any robot is on (the 10:15 trade closes the 10:00 bar).
    negocios = Negocios(s, dia, nivel)
    negocios.acrescenta(("1001", nivel * 70 // 100), ("1016", nivel * 69 // 100))
    negocios.espera_barra("10:15", barras + 2)
    return janela, dia, nivel, barras + 2


def liga_robo(s, janela):
    """The SAR on the chart; the strategy window: the SAR for buys and sells,
    the alarms, the robot (simple operation, automatic, 100 a
    order, no end hour), "Ver no Gráfico". The router must be running."""
    liga_sar(s, janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)
    s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
    liga(s, "chkCEst3")
    liga(s, "chkVEst3")
    s.clica(nome="lblForm2", titulo=TITULO)
    liga(s, "chkAlarme")
    marca(s, "chkOrd")
    s.espera_janela(CONFIG, 15)
    s.clica(nome="optZQOP1", titulo=CONFIG)
    s.espera_controle(nome="optZQOP1", titulo=CONFIG, marcado=True)
    def escondido():
        # A click the window manager took first is given again.
        if not s.procura(nome="fraZQOP", titulo=CONFIG):
            return True
        s.clica(nome="cmdZQOP", titulo=CONFIG)
        return False
    espera(escondido, 15, "o quadro da operação escondido", intervalo=1.0)
    s.clica(nome="optRobot0", titulo=CONFIG)
    sim(s, "Pergunta Importante", "^Tem certeza que deseja ativar esta função?")
    sim(s, "Confirmação Importante")
    ok(s, "Advertência", "^ATENÇÃO: Seu robô será ativo")
    ok(s, "Pergunta", "^Deseja ver a AJUDA", botao="^(&)?Não$")
    s.espera_controle(nome="optRobot0", titulo=CONFIG, marcado=True)
    digita(s, "txtNome", "RoboSAR")
    digita(s, "txtQtde", "100")
    digita(s, "txtPontos", "0")
    digita(s, "txtPontosSaida", "0")
    digita(s, "txtHoraFim", "24:00")
    s.tecla("Tab")
    s.clica(nome="cmdOK", titulo=CONFIG)
    sim(s, "Pergunta Importante", "^O roteador de ordens ficou VERMELHO?")
    s.espera_sem_janela(CONFIG)
    s.espera_controle(nome="chkOrd", titulo=TITULO, marcado=True)
    s.clica(nome="cmdGraf", titulo=TITULO)
    sim(s, "Confirmação Importante", "^Enquanto o Robô - Operação Automática - estiver ativo")
    s.espera_sem_janela(TITULO)


class Negocios:
    """The stand-in's intraday page of the day after the chart's newest."""

    def __init__(self, s, dia, nivel):
        self.s, self.nivel = s, nivel
        self.amd = (dia + datetime.timedelta(days=1)).strftime("%Y%m%d")
        self.dia2 = (dia + datetime.timedelta(days=1)).strftime("%d/%m/%y")
        # One page a session: another object goes on from the trades before.
        if not hasattr(s, "linhas_negocios"):
            s.linhas_negocios = []
        self.linhas = s.linhas_negocios

    def acrescenta(self, *negocios):
        """Trades (hhmm, price in hundredths); the page is rewritten whole."""
        for h, p in negocios:
            self.linhas.append(f"@{self.amd}-{h}-{p}-{p + 100}-{p - 100}-{p}-10-2-{p * 10}")
        with open(os.path.join(self.s.tmp, "intraday_IBOV.txt"), "w") as f:
            f.write("".join(self.linhas))

    def espera_barra(self, hhmm, barras):
        self.s.espera_controle(nome="lblStatus",
                               texto=rf"^IBOV  {re.escape(self.dia2)} {hhmm}  Fech .*\({barras} barras\)$", tempo=90)


def sinal_de_compra(s, negocios, barras):
    """The fall of grafico_online left the SAR above the bars: a rise of a
    third at 10:30 turns it to buying; the 10:45 trade, on the same page,
    closes that bar."""
    n = negocios.nivel
    negocios.acrescenta(("1031", n * 130 // 100), ("1046", n * 131 // 100))
    negocios.espera_barra("10:45", barras + 2)


def repinta(s):
    """A click on "Escala Log": the chart repaints, and the program's event
    loop has handled it once its control map is written again."""
    antes = s.instante_mapa()
    s.clica(nome="chkLog2")
    s.espera_mapa_apos(antes, 15)
