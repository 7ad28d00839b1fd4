"""A layout keeps the robot's order settings, with the stand-in order router
running as its window "BorvelRZQ": the robot set up in "Robô Config -
Estratégia Automática" (name, quantity) and switched on with "Ver no
Gráfico" paints its block on the chart; the layout saved then holds the
robot's keys, written with the robot off. With the robot renamed and given
another quantity meanwhile, the layout opened from the File menu brings its
settings back with the robot off (no block, the symbol box free again);
"Config (ZUZ)" shows them, and
switched on again the robot's block is back."""
import base64
import os
import shutil
import subprocess

from estrategia_e2e import TITULO, marca
from layout_e2e import abre_layout, salva_layout
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu, espera

CONFIG = "^Robô Config - Estratégia Automática$"
PESSEGO = "#FFC080"  # the robot's block on the light chart


def ok(s, titulo, texto=None):
    s.espera_janela(f"^{titulo}$", 20)
    if texto:
        s.espera_controle(titulo=f"^{titulo}$", texto=texto)
    s.responde_caixa("^OK$", f"^{titulo}$")


def digita(s, nome, texto):
    s.clica(nome=nome, titulo=CONFIG)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)


def roteador(s):
    """The stand-in router in the program folder, as its window."""
    destino = os.path.join(s.home, "rzq.exe")
    shutil.copy(os.path.join(s.build, "tools", "roteador", "rzq.exe"), destino)
    p = subprocess.Popen([destino, "--janela"], env=s.ambiente(), cwd=s.home, start_new_session=True,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    espera(lambda: os.path.exists(destino + ".janela"), 15, "o roteador substituto escutando")
    return p


def bloco_do_robo(s):
    painel = s.espera_controle(nome="P")
    return s.pixels_da_cor(s.captura("bloco"), painel, PESSEGO)


def abre_estrategia(s, janela):
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)


def ver_no_grafico(s):
    """"Ver no Gráfico" with the robot ticked: every confirmation answered
    "Sim" until the strategy window has closed."""
    s.clica(nome="cmdGraf", titulo=TITULO)

    def fechou():
        for titulo in ("^Confirmação Importante$", "^Atenção$", "^Agilizar Robô$"):
            if s.janelas(titulo):
                s.clica(texto="^(&)?Sim$", classe="QPushButton", titulo=titulo)
                return False
        return not s.janelas(TITULO)
    espera(fechou, 30, "a estratégia aplicada e a janela fechada", intervalo=0.3)


def abre_config(s):
    """"Config (ZUZ)": the semi-automatic mode's warning about the timers,
    and the notice that the router is being started when the program did
    not find it yet, answered until the robot settings are open."""
    s.clica(nome="cmdConfig", titulo=TITULO)

    def aberta():
        for titulo in ("^Advertência$", "^Informação$"):
            if s.janelas(titulo):
                s.clica(texto="^OK$", classe="QPushButton", titulo=titulo)
                return False
        return s.janelas(CONFIG)
    espera(aberta, 30, "as configurações do robô abertas", intervalo=0.3)


def ok_do_config(s):
    """OK of the robot settings: the router's question (after the notice
    that it is being started, when the router's window was not up yet), the
    semi-automatic mode's warning about the timers, the window closed."""
    s.clica(nome="cmdOK", titulo=CONFIG)

    def fechou():
        for titulo, botao in (("^Informação$", "^OK$"), ("^Pergunta Importante$", "^(&)?Sim$"),
                              ("^Advertência$", "^OK$")):
            if s.janelas(titulo):
                s.clica(texto=botao, classe="QPushButton", titulo=titulo)
                return False
        return not s.janelas(CONFIG)
    espera(fechou, 30, "as configurações do robô aplicadas", intervalo=0.3)
    s.espera_controle(nome="chkOrd", titulo=TITULO, marcado=True)


def cenario(s):
    s.prepara_pasta()
    s.grava_config("Pref", "CorFundo1-1", "False")
    p = roteador(s)
    try:
        corpo(s)
    finally:
        p.terminate()
        p.wait(10)


def corpo(s):
    arquivo = os.path.join(s.home, "Arquivos", "Layout", "robo.zbl")
    with s.passo("MACD no gráfico auxiliar 1"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
    with s.passo("o robô configurado e ligado: o painel mostra o seu bloco"):
        abre_estrategia(s, janela)
        s.clica(nome="lblForm2", titulo=TITULO)
        marca(s, "chkAlarme")
        s.espera_controle(nome="chkAlarme", marcado=True)
        abre_config(s)
        s.clica(nome="optZQOP1", titulo=CONFIG)
        s.espera_controle(nome="optZQOP1", titulo=CONFIG, marcado=True)
        s.clica(nome="cmdZQOP", titulo=CONFIG)
        espera(lambda: not s.procura(nome="fraZQOP", titulo=CONFIG), 10, "o quadro da operação escondido")
        digita(s, "txtNome", "Robo Ana")
        digita(s, "txtQtde", "300")
        digita(s, "txtPontos", "0,5")
        digita(s, "txtPontosSaida", "0")
        s.tecla("Tab")
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Robo-Ana$")
        ok_do_config(s)
        ver_no_grafico(s)
        espera(lambda: bloco_do_robo(s) > 150, 30, "o bloco do robô no gráfico", intervalo=0.5)
        ligado = s.captura_janela(janela, "layout_robo_ligado")
    with s.passo("Salvar Layout: as chaves do robô, com o robô desligado"):
        salva_layout(s, janela, arquivo)
        with open(arquivo, "rb") as f:
            _, _, corpo64 = f.read().partition(b"\xa0")
        texto = base64.b64decode(corpo64).decode("latin-1")
        for item in ("RbtNome=Robo-Ana", "RbtQtde=300", "RbtPreco=M0,5", "RbtOK=False", "UsarFlecha=0",
                     "AlugaCod="):
            assert "\u00a0" + item + "\u00a0" in texto, (item, texto[:400])
    with s.passo("o robô trocado: outro nome e outra quantidade"):
        abre_estrategia(s, janela)
        s.clica(nome="lblForm2", titulo=TITULO)
        abre_config(s)
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Robo-Ana$")
        digita(s, "txtNome", "Outro")
        digita(s, "txtQtde", "100")
        s.tecla("Tab")
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Outro$")
        ok_do_config(s)
        ver_no_grafico(s)
    with s.passo("Abrir Layout: o robô do layout volta, desligado"):
        abre_layout(s, janela, arquivo)
        s.espera_janela(r"^IBOV \(D\) - ", 30)
        espera(lambda: bloco_do_robo(s) < 20, 30, "o robô desligado pelo layout", intervalo=0.5)
        # Nothing holds the chart's symbol and period any more.
        espera(lambda: [c for c in s.procura(nome="txtTicker") if c.habilitado], 15, "a caixa do ativo livre")
        desligado = s.captura_janela(janela, "layout_robo_aberto")
    with s.passo("Config (ZUZ) mostra o robô do layout; ligado de novo, o bloco volta"):
        abre_estrategia(s, janela)
        s.clica(nome="lblForm2", titulo=TITULO)
        s.espera_controle(nome="chkAlarme", titulo=TITULO, marcado=True)
        abre_config(s)
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Robo-Ana$")
        s.espera_controle(nome="txtQtde", titulo=CONFIG, texto="^300$")
        reaberto = s.captura("layout_robo_config")
        ok_do_config(s)
        ver_no_grafico(s)
        espera(lambda: bloco_do_robo(s) > 150, 30, "o bloco do robô de volta", intervalo=0.5)
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(ligado, os.path.join(capturas, "layout_robo_ligado.png"))
        shutil.copy(desligado, os.path.join(capturas, "layout_robo_aberto.png"))
        shutil.copy(reaberto, os.path.join(capturas, "layout_robo_config.png"))
