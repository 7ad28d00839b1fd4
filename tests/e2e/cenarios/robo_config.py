"""The robot order settings from the strategy window, with the stand-in
order router running and taking messages as its window "BorvelRZQ": on
"Alarme && Robô", "Config (ZUZ)" opens "Robô Config - Estratégia
Automática" with the operation choice over the settings; "Operação
Simples (Gráf)" and "Aceitar" uncover them; closing with a name and a
quantity is refused; the name typed with an accent and a "#" is rewritten
by the name rule; OK asks whether the router turned red and, on "Sim",
the router has received the link command "X <digest> X" framed as an
order; the window closes and the strategy window's robot box is ticked."""
import os
import re
import shutil
import subprocess

from estrategia_e2e import TITULO, marca
from quorvex_e2e import abre_offline, escolhe_menu, espera

CONFIG = "^Robô Config - Estratégia Automática$"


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
    return p, destino + ".recebidas"


def cenario(s):
    s.prepara_pasta()
    p, recebidas = roteador(s)
    try:
        corpo(s, recebidas)
    finally:
        p.terminate()
        p.wait(10)


def corpo(s, recebidas):
    with s.passo("a janela de estratégia: Alarme && Robô, Config (ZUZ)"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        ok(s, "Advertência")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm2", titulo=TITULO)
        marca(s, "chkAlarme")
        s.espera_controle(nome="chkAlarme", marcado=True)
        s.clica(nome="cmdConfig", titulo=TITULO)
        s.espera_janela(CONFIG, 15)
        s.espera_controle(nome="fraZQOP", titulo=CONFIG, na_tela=True)
        s.espera_controle(nome="optZQOP0", titulo=CONFIG, marcado=True)
        escolha = s.captura("robo_config_escolha")
    with s.passo("Operação Simples e Aceitar: as configurações aparecem, o timer de saída em 3 minutos"):
        s.clica(nome="optZQOP1", titulo=CONFIG)
        s.espera_controle(nome="optZQOP1", titulo=CONFIG, marcado=True)
        s.clica(nome="cmdZQOP", titulo=CONFIG)
        espera(lambda: not s.procura(nome="fraZQOP", titulo=CONFIG), 10, "o quadro da operação escondido")
        s.espera_controle(nome="cboTimer", titulo=CONFIG, texto="^3 Min$")
        s.espera_controle(nome="cboTimerE", titulo=CONFIG, texto="^Nenhum$")
        pic = s.espera_controle(nome="picT", titulo=CONFIG, no_lugar=True)
        passo = [0]

        def ajuda_do_timer():
            # The help stays while the pointer moves over the picture.
            passo[0] += 1
            s.aponta(pic.x + 3 + passo[0] % 2 * 4, pic.y + 5)
            return s.procura(nome="lblTimer", titulo=CONFIG, texto="^- O Timer opera em LOOP", na_tela=True)
        espera(ajuda_do_timer, 15, "a ajuda do timer de saída")
    with s.passo("o nome e a quantidade; fechar sem OK é recusado"):
        digita(s, "txtNome", "Meu robô #1")
        digita(s, "txtQtde", "2,5")
        digita(s, "txtPontos", "0,5")
        digita(s, "txtPontosSaida", "0")
        s.tecla("Tab")
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Meu-robo--1$")
        s.fecha_pelo_x(s.janelas(CONFIG)[0])
        ok(s, "Sair", "^Para sair desta tela apague o nome da estratégia.$")
        assert s.janelas(CONFIG), "a janela ficou aberta"
        preenchida = s.captura("robo_config_preenchida")
    with s.passo("OK: o roteador recebe o comando de ligação e a janela fecha"):
        s.clica(nome="cmdOK", titulo=CONFIG)
        s.espera_janela("^Pergunta Importante$", 15)
        s.espera_controle(titulo="^Pergunta Importante$", texto="^O roteador de ordens ficou VERMELHO?")
        s.clica(texto="^(&)?Sim$", classe="QPushButton", titulo="^Pergunta Importante$")
        ok(s, "Advertência", "^ATENÇÃO: Os Timers não possuem efeito no modo Semi-Automático.$")
        s.espera_sem_janela(CONFIG)
        espera(lambda: os.path.exists(recebidas) and os.path.getsize(recebidas) > 0, 10, "o comando no roteador")
        with open(recebidas, "rb") as f:
            linhas = f.read().split(b"\n")
        assert re.fullmatch(rb"X [0-9a-f]{32} X@\.;\.;\.;\.;\.;@", linhas[0]), linhas
        s.espera_controle(nome="chkOrd", titulo=TITULO, marcado=True)
    with s.passo("reaberta: a operação simples com o que foi aplicado, o aviso do modo semi-automático"):
        s.clica(nome="cmdConfig", titulo=TITULO)
        ok(s, "Advertência", "^ATENÇÃO: Os Timers não possuem efeito no modo Semi-Automático.$")
        s.espera_janela(CONFIG, 15)
        s.espera_controle(nome="txtNome", titulo=CONFIG, texto="^Meu-robo--1$")
        s.espera_controle(nome="txtQtde", titulo=CONFIG, texto="^2$")
        assert not s.procura(nome="fraZQOP", titulo=CONFIG), "a operação simples não mostra a escolha"
        reaberta = s.captura("robo_config_reaberta")
        digita(s, "txtNome", "")
        s.tecla("BackSpace")
        s.fecha_pelo_x(s.janelas(CONFIG)[0])
        s.espera_sem_janela(CONFIG)
        s.espera_controle(nome="chkOrd", titulo=TITULO, marcado=False)
    capturas = s.pasta_capturas_docs()
    if capturas:
        for origem, nome in ((escolha, "robo_config_escolha.png"), (preenchida, "robo_config_preenchida.png"),
                             (reaberta, "robo_config_reaberta.png")):
            shutil.copy(origem, os.path.join(capturas, nome))
