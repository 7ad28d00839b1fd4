"""Oscillators opened from the Estudos menu as a user does: MACD goes to
the first auxiliary pane with its proposed periods and is drawn there (its
blue line and red signal line on the pane); DMI and Trix go to new panes
chosen in the target-pane dialog; the Didi oscillator then takes the third
pane's place. Every pane keeps its title with its parameters."""
from paineis_e2e import aceita_perguntas, cores_das_linhas, escolhe_painel, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu


def linhas_no_painel(s, janela, painel, nome):
    """The pane shows its lines: blue and red pixels inside the pane."""
    azuis, vermelhos = cores_das_linhas(s, painel, nome)
    assert azuis > 20 and vermelhos > 10, f"painel {painel}: {azuis} azuis, {vermelhos} vermelhos"


def abre_estudo(s, janela, submenu, item, botao, nome, painel, titulo):
    """Chooses the study in the Estudos menu, the pane in the target-pane
    dialog (none while no pane is shown), accepts the proposed values and
    waits for the pane's title; the pane then shows its lines."""
    s.ativa(janela)
    escolhe_menu(s, janela, 4, submenu, item)
    if botao:
        escolhe_painel(s, botao)
    aceita_perguntas(s, nome, painel)
    s.espera_controle(nome=f"lblTituloP2_{painel}", texto=titulo)
    linhas_no_painel(s, janela, painel, nome.split()[0].lower())


def cenario(s):
    # The colours looked for are those of the white background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("MACD pelo menu Estudos vai para o gráfico auxiliar 1 e é desenhado"):
        abre_estudo(s, janela, "mnuEstudos14", "mnuMACD", None, "MACD", 0, r"^MACD \(12,26,9\)$")
        assert texto_painel(s, 0) == "MACD{[12_26_9_0_0_0_]}", texto_painel(s, 0)
        s.captura_janela(janela, "macd_janela")
    with s.passo("DMI num novo gráfico auxiliar"):
        abre_estudo(s, janela, "mnuEstudos14", "mnuDMI", "Novo Gráfico Auxiliar", "Movimento Direcional - DMI", 1,
                    r"^Movimento Direcional - DMI \(14\)$")
    with s.passo("Trix num terceiro gráfico auxiliar"):
        abre_estudo(s, janela, "mnuEstudos14", "mnuTrix", "Novo Gráfico Auxiliar", "Trix", 2, r"^Trix \(14\)$")
    with s.passo("Oscilador Didi no lugar do Trix"):
        abre_estudo(s, janela, "mnuEstudos13", "mnuOsc7", "Gráf Aux 3", "Oscilador Didi", 2,
                    r"^Osc Didi \(3, 8, 20\)$")
        # The other panes keep their studies.
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
        s.espera_controle(nome="lblTituloP2_1", texto=r"^Movimento Direcional - DMI \(14\)$")
        s.captura_janela(janela, "quatro_osciladores")
