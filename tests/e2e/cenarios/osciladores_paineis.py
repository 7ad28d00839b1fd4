"""Oscillators opened from the Estudos menu as a user does: MACD goes to
the first auxiliary pane with its proposed periods and is drawn there (its
blue line and red signal line on the pane); DMI and Trix go to new panes
chosen in the target-pane dialog; the Didi oscillator then takes the third
pane's place. Every pane keeps its title with its parameters."""
from quorvex_e2e import abre_offline, escolhe_menu, espera

AZUL = "#0000FF"
VERMELHO = "#FF0000"


def texto_painel(s, painel):
    return s.config(f"P2({painel})", "1-1")


def aceita_perguntas(s, nome, painel):
    """Confirms every proposed value until the study is stored for the pane."""
    def gravado():
        if texto_painel(s, painel).startswith(nome + "{["):
            return True
        if s.procura(classe="QLineEdit", titulo="^Variável"):
            s.tecla("Return")
        return False
    espera(gravado, 30, f"{nome} gravado no painel {painel}")


def escolhe_painel(s, botao):
    s.clica(s.espera_controle(texto=f"^{botao}$", classe="QPushButton"))


def linhas_no_painel(s, janela, painel, nome):
    """The pane shows its lines: blue and red pixels inside the pane."""
    png = s.captura(nome)
    controle = s.espera_controle(nome=f"P2_{painel}")
    azuis = s.pixels_da_cor(png, controle, AZUL, 0.1, 0.95)
    vermelhos = s.pixels_da_cor(png, controle, VERMELHO, 0.1, 0.95)
    assert azuis > 20 and vermelhos > 10, f"painel {painel}: {azuis} azuis, {vermelhos} vermelhos"
    return png


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("MACD pelo menu Estudos vai para o gráfico auxiliar 1 e é desenhado"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        assert texto_painel(s, 0) == "MACD{[12_26_9_0_0_0_]}", texto_painel(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
        linhas_no_painel(s, janela, 0, "macd")
        s.captura_janela(janela, "macd_janela")
    with s.passo("DMI num novo gráfico auxiliar"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuDMI")
        escolhe_painel(s, "Novo Gráfico Auxiliar")
        aceita_perguntas(s, "Movimento Direcional - DMI", 1)
        s.espera_controle(nome="lblTituloP2_1", texto=r"^Movimento Direcional - DMI \(14\)$")
        linhas_no_painel(s, janela, 1, "dmi")
    with s.passo("Trix num terceiro gráfico auxiliar"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuTrix")
        escolhe_painel(s, "Novo Gráfico Auxiliar")
        aceita_perguntas(s, "Trix", 2)
        s.espera_controle(nome="lblTituloP2_2", texto=r"^Trix \(14\)$")
        linhas_no_painel(s, janela, 2, "trix")
    with s.passo("Oscilador Didi no lugar do Trix"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos13", "mnuOsc7")
        escolhe_painel(s, "Gráf Aux 3")
        aceita_perguntas(s, "Oscilador Didi", 2)
        s.espera_controle(nome="lblTituloP2_2", texto=r"^Osc Didi \(3, 8, 20\)$")
        linhas_no_painel(s, janela, 2, "didi")
        # The other panes keep their studies.
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
        s.espera_controle(nome="lblTituloP2_1", texto=r"^Movimento Direcional - DMI \(14\)$")
        s.captura_janela(janela, "quatro_osciladores")
