"""Steps the signal-robot manager's scenarios share: the manager opened from
the main menu of the demo chart, its robots added and set up from the
keyboard, and the stand-ins of its outside peers in the program folder: the
order router (rzq.exe, answering by a script), the quote feeder (zqfeeder,
the WIN contract's live record) and the signal stream (zqsinais)."""
import datetime
import os
import re
import shutil
import sqlite3
import subprocess
import time
from zoneinfo import ZoneInfo

from quorvex_e2e import abre_offline, digita_login, escolhe_menu, espera

GERENTE = "^Gerenciador Varelux$"
SERIE = "Z26"
CONTRATO = "WIN" + SERIE


# A robot order at the router: side and row, its code name, the symbol,
# price in hundredths and quantity.
ORDEM = re.compile(r"^([VC])(\d+)_(\S+) \d+ (VENDA|COMPRA) " + CONTRATO + r" (\d+) (\d+) ")


def mensagem(*itens):
    """A stream message: the contract series and every series' records."""
    return f"{SERIE}#" + "#".join(itens)


def item(serie, lado, preco, quando):
    """A series' record of the stream: side, price in points and time."""
    return f"T{serie}@{lado}@{preco}@{quando:%Y%m%d%H%M%S}"


def status(s, i, texto, tempo=30):
    """Waits for robot row i's status."""
    s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto=f"^{texto}$", tempo=tempo)


def agora_programa():
    """The robots' clock: the exchange's time (America/Sao_Paulo), whatever
    the machine's zone, which stamps the robots' day and logs."""
    return datetime.datetime.now(ZoneInfo("America/Sao_Paulo")).replace(tzinfo=None)


class Substituto:
    """A stand-in copied into the program folder, run from there with a
    script file beside it that the scenario appends lines to. One that only
    the program starts (roda=False) is only put in place: run by the
    scenario, it would read an empty request and record it."""

    def __init__(self, s, construido, nome, roteiro, roda=True):
        self.s = s
        self.exe = os.path.join(s.home, nome)
        shutil.copy(os.path.join(s.build, "tools", construido), self.exe)
        os.chmod(self.exe, 0o755)
        self.roteiro = os.path.join(s.home, roteiro)
        open(self.roteiro, "a").close()
        self.log = open(os.path.join(s.artefatos, nome + ".log"), "ab")
        self.p = None
        if roda:
            self.p = subprocess.Popen([self.exe], env=s.ambiente(), cwd=s.home, start_new_session=True,
                                      stdout=self.log, stderr=self.log)
            s._filhos.append(self.p)

    def escreve(self, linha):
        with open(self.roteiro, "a") as f:
            f.write(linha + "\n")

    def para(self):
        if self.p is not None and self.p.poll() is None:
            self.p.terminate()
            self.p.wait(10)


def registro_cotacao(simbolo, centesimos, quando):
    """The feeder's live record: symbol, last price in hundredths, ..., time."""
    return f"{simbolo}-{centesimos}-0-{centesimos}-{centesimos}-{centesimos}-10-2-1000-{quando:%d/%m/%Y %H:%M:%S}"


def sinal_venda(preco, quando, serie=1):
    """A stream message with the sell record of one series."""
    return f"{SERIE}#T{serie}@V@{preco}@{quando:%Y%m%d%H%M%S}"


def substitutos_do_gerente(s):
    """The router (answering every order executed), the quote feeder with
    the WIN contract's live record and the signal stream with a buy of
    series 2 at 9:00, in the program folder."""
    from robo_e2e import Roteador
    rzq = Roteador(s)
    roteiro = os.path.join(s.home, "rzq.roteiro")
    with open(roteiro, "w") as f:
        f.write("ok 4\n")
    rzq.inicia("--roteiro", roteiro)
    agora = agora_programa()
    alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")
    alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora))
    sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
    sinais.escreve(f"{CONTRATO[3:]}#T2@C@125000@{agora:%Y%m%d}090000")
    return rzq, alimentador, sinais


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


def digita_lista(s, nome, texto):
    """Typed into the box of an editable list of the manager."""
    s.clica(nome=nome, titulo=GERENTE)
    s.tecla("ctrl+a")
    s.digita(texto)
    s.espera_controle(nome=nome, titulo=GERENTE, texto=f"^{re.escape(texto)}$")


def adiciona_robo(s, i, qtde, descidas_sinal=0, grupo=None, stop_loss=None):
    """"+ Robô", then its panel: the signal (Down keys from VX 1), the
    quantity, WIN, no entry or exit adjustment; the native stops (no stop
    gain, the first stop loss) unless `stop_loss` is given, which takes the
    custom stops with that stop loss in points; the stop group `grupo` (a
    letter of the "Stop $" list; none unless given); "Incluir"."""
    aperta(s, "cmdNRobo")
    s.espera_controle(nome=f"lAtQt{i}", titulo=GERENTE, texto=f"^{i + 1}$")
    aperta(s, f"lConfig{i}")
    s.espera_controle(nome="fraConfig1", titulo=GERENTE)
    # The panel opens with the signal list focused; the quantity and the
    # contract follow it in the Tab order.
    s.espera_foco(nome="cboEstudo")
    s.tecla("Home")
    for _ in range(descidas_sinal):
        s.tecla("Down")
    s.tecla("Tab")
    s.espera_foco(nome="txtQtde")
    s.tecla("ctrl+a")
    s.digita(str(qtde))
    s.tecla("Tab")
    s.espera_foco(nome="cboContrato")
    s.tecla("Home")
    s.espera_controle(nome="cboContrato", titulo=GERENTE, texto="^WIN$")
    digita(s, "txtPontos", "0")
    digita_lista(s, "txtPontosSaida", "0")
    if stop_loss is not None:
        s.clica(nome="optConfig1", titulo=GERENTE)
        s.espera_controle(nome="cboSL1", titulo=GERENTE)
        digita_lista(s, "cboSL1", str(stop_loss))
    if grupo:
        s.clica(nome="cboSF", titulo=GERENTE)
        s.tecla("Down")
        s.tecla("Return")
        s.espera_controle(nome="cboSF", titulo=GERENTE, texto=f"^{grupo}$")
    aperta(s, "cmdOK1")
    s.espera_controle(nome=f"lAtQt{i}", titulo=GERENTE, texto=f"^W{qtde}$")
    # The window lays its controls out again without the panel.
    espera(lambda: not s.procura(nome="fraConfig1", titulo=GERENTE), 15, "o painel do robô fechado")


def adiciona_grupo(s, j, perda, ganho):
    """"+ Stop", then its panel: the stop loss and stop gain in reais;
    "Incluir"."""
    aperta(s, "cmdNStop")
    letra = chr(ord("A") + j)
    s.espera_controle(nome=f"l2Nome{j}", titulo=GERENTE, texto=f"^{letra}$")
    aperta(s, f"l2Config{j}")
    s.espera_controle(nome="lblConfig2", titulo=GERENTE, texto=f"^Config Stop Financeiro - {letra}$")
    for nome, valor in (("txtSL", perda), ("txtSG", ganho)):
        digita(s, nome, str(abs(valor)))
        if valor < 0:
            # The sign keyed apart: a text that starts with "-" would read
            # as an option of the typing tool.
            s.tecla("Home", "minus")
        s.espera_controle(nome=nome, titulo=GERENTE, texto=f"^{valor}$")
    aperta(s, "cmdOK2")
    s.espera_controle(nome=f"l2Gain{j}", titulo=GERENTE, texto=f"^{ganho}$")
    espera(lambda: not s.procura(nome="fraConfig2", titulo=GERENTE), 15, "o painel do grupo fechado")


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


class RelogioFalso:
    """The program's clock moved by libfaketime for the program's processes
    only: an offset from the machine's clock kept in a file that the library
    reads at every look (the stand-ins and the harness keep the real
    clock). The Qt timers run on the real monotonic clock, so a jump of the
    day's time does not fire or hold them. `zona` is the zone the program
    runs in; the exchange's times are always written in São Paulo's."""

    BIBLIOTECA = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
    BOLSA = ZoneInfo("America/Sao_Paulo")

    def __init__(self, s, inicio, zona):
        self.s = s
        self.arquivo = os.path.join(s.tmp, "faketime.txt")
        self.zona = zona
        self.vai_para(inicio)

    def ambiente(self):
        return {"LD_PRELOAD": self.BIBLIOTECA, "FAKETIME_TIMESTAMP_FILE": self.arquivo, "FAKETIME_NO_CACHE": "1",
                "FAKETIME_DONT_FAKE_MONOTONIC": "1", "TZ": self.zona}

    def vai_para(self, quando):
        """From now on the program's clock reads `quando` (São Paulo's wall
        time, naive) and runs on from there."""
        alvo = quando.replace(tzinfo=self.BOLSA).timestamp()
        with open(self.arquivo + ".novo", "w") as f:
            f.write(f"{alvo - time.time():+.3f}\n")
        os.replace(self.arquivo + ".novo", self.arquivo)

    def agora(self):
        """The program's clock now, as São Paulo's wall time (naive)."""
        with open(self.arquivo) as f:
            desvio = float(f.read())
        return datetime.datetime.fromtimestamp(time.time() + desvio, self.BOLSA).replace(tzinfo=None)


def contrato_no_grafico(s, barras):
    """The WIN contract of the stream's series as the program folder's main
    database and chart data hold a symbol: the demo's mini-index futures
    history under its name, and its 6-minute bars `barras` (time yyyymmddhhmm,
    open, close, high, low in points), which chart window 1 shows when the
    manager switches on."""
    s.prepara_pasta()
    with sqlite3.connect(os.path.join(s.home, "borvel2.mdb")) as db:
        db.execute("INSERT INTO tblPapel SELECT ?, Descricao, Cotacao, Venc, Exerc FROM tblPapel WHERE Papel='WINFUT'",
                   (CONTRATO,))
        db.execute("INSERT INTO tblCot SELECT ?, Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot "
                   "WHERE Papel='WINFUT'", (CONTRATO,))
    texto = "".join(f"{t}|{a * 100}|{f * 100}|{ma * 100}|{mi * 100}|10|2|1000|@" for t, a, f, ma, mi in barras)
    s.grava_config("Graficos", f"{CONTRATO}-Intraday6", texto)


def abre_gerente_no_relogio(s, relogio):
    """The demo chart and the manager, the program under `relogio`; the
    stand-ins started afterwards keep the machine's clock."""
    # What the start command does first: the demo data in the program folder.
    s.prepara_pasta()
    extra = dict(s.ambiente_extra)
    s.ambiente_extra.update(relogio.ambiente())
    try:
        janela = abre_offline(s, pelo_comando=False)
    finally:
        s.ambiente_extra = extra
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuVX1")
    return janela, s.espera_janela(GERENTE, 30)


class NegociosDoDia:
    """The stand-in service's intraday page of the WIN contract on `dia`,
    which chart window 1's live update turns into the day's bars."""

    def __init__(self, s, dia):
        self.s, self.dia, self.linhas = s, dia, []

    def acrescenta(self, *negocios):
        """Trades (hhmm, price in points); the page is rewritten whole."""
        for h, p in negocios:
            c = p * 100
            self.linhas.append(f"@{self.dia:%Y%m%d}-{h}-{c}-{c}-{c}-{c}-10-2-{c * 10}")
        with open(os.path.join(self.s.tmp, f"intraday_{CONTRATO}.txt"), "w") as f:
            f.write("".join(self.linhas))

    def espera_barra(self, hhmm):
        """The live update built the day's bar of hh:mm (the day file it
        keeps for the chart's symbol and interval holds it)."""
        arquivo = os.path.join(self.s.home, "dados", f"{CONTRATO}_HJ_6")
        espera(lambda: os.path.exists(arquivo) and f"{self.dia:%Y%m%d}{hhmm}|" in open(arquivo).read(), 90,
               f"a barra das {hhmm} no arquivo do dia")


def abre_gerente_online_no_relogio(s, relogio, cpf, senha, roteiro_servico):
    """The program under `relogio`, on-line against the stand-in service
    (Conectar, login), and the manager opened from its menu; the stand-ins
    started afterwards keep the machine's clock."""
    base = s.servico_web(f"{cpf}:{senha}", roteiro=roteiro_servico)
    s.prepara_pasta()
    extra = dict(s.ambiente_extra)
    s.ambiente_extra.update(relogio.ambiente())
    try:
        janela = abre_offline(s, pelo_comando=False)
    finally:
        s.ambiente_extra = extra
    escolhe_menu(s, janela, 0, "mnuArquivo0")
    s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
    s.responde_caixa("^Sim$")
    login = "^Login - Quorvex$"
    s.espera_janela(login, 30)
    digita_login(s, cpf, senha, login)
    janela = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                    f"gráfico on-line (há {s.titulos()})")[0]
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuVX1")
    return janela, s.espera_janela(GERENTE, 30)
