"""Momentum, Elder force, RSI, CCI, stochastics and OBV opened from the
Estudos > Osciladores menu as a user does: the RSI goes to the first
auxiliary pane with its proposed period and levels, the fast stochastic
(shown with the slow lines) to a new pane, and each of the others in turn
takes the third pane's place. Every pane shows its title with its
parameters and its line in blue inside the pane; the stochastics also show
their red slow lines."""
from paineis_e2e import aceita_perguntas, cores_das_linhas, escolhe_painel, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu, espera

# The oscillators with levels also ask for them ("Reta de ...").
PERGUNTAS = "^(Variável|Reta de)"


def cores_no_painel(s, painel, nome, vermelho=False):
    """The pane shows its blue line (and its red one when asked)."""
    def desenhado():
        azuis, vermelhos = cores_das_linhas(s, painel, nome)
        return azuis > 20 and (not vermelho or vermelhos > 10)
    espera(desenhado, 15, f"linhas no painel {painel} ({nome})")


def cenario(s):
    # The colours looked for are those of the white background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("IFR pelo menu Osciladores vai para o gráfico auxiliar 1 e é desenhado"):
        escolhe_menu(s, janela, 4, "mnuEstudos13", "mnuOsc2")
        aceita_perguntas(s, "Índice de Força Relativa - IFR", 0, PERGUNTAS)
        assert texto_painel(s, 0).startswith("Índice de Força Relativa - IFR{[10_"), texto_painel(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^IFR \(10\) - SV: 20% - SC: 80%$")
        cores_no_painel(s, 0, "ifr")
    with s.passo("Estocástico Rápido num novo gráfico auxiliar, com as linhas lentas"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos13", "mnuOsc1")
        escolhe_painel(s, "Novo Gráfico Auxiliar")
        aceita_perguntas(s, "Estocástico Rápido", 1, PERGUNTAS)
        s.espera_controle(nome="lblTituloP2_1", texto=r"^ERL \(14\) - SV: 20% - SC: 80%$")
        cores_no_painel(s, 1, "estocastico", vermelho=True)
    with s.passo("MACD num terceiro gráfico auxiliar: o gráfico com IFR, estocástico e MACD"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        escolhe_painel(s, "Novo Gráfico Auxiliar")
        aceita_perguntas(s, "MACD", 2, PERGUNTAS)
        cores_no_painel(s, 2, "macd", vermelho=True)
        s.captura_janela(janela, "ifr_estocastico_macd")
    casos = [
        ("mnuOsc3", "Momento", r"^MOMENTO \(10\)$", False),
        ("mnuOsc4", "On Balance Volume - OBV", r"^OBV$", False),
        ("mnuOsc8", "Índice de Força (Elder)", r"^ÍNDICE DE FORÇA - ELDER \(13\)$", False),
        ("mnuOsc10", "Commodity Channel Index (CCI)", r"^Commodity Channel Index \(20\) - SV: -100 - SC: 100$", False),
        ("mnuOsc0", "Estocástico Lento", r"^EL \(9\) - SV: 20% - SC: 80%$", True),
    ]
    for item, nome, titulo, vermelho in casos:
        with s.passo(f"{nome} no lugar do gráfico auxiliar 3"):
            s.ativa(janela)
            escolhe_menu(s, janela, 4, "mnuEstudos13", item)
            escolhe_painel(s, "Gráf Aux 3")
            aceita_perguntas(s, nome, 2, PERGUNTAS)
            s.espera_controle(nome="lblTituloP2_2", texto=titulo)
            cores_no_painel(s, 2, item, vermelho)
            # The first two panes keep their studies.
            s.espera_controle(nome="lblTituloP2_0", texto=r"^IFR \(10\) - SV: 20% - SC: 80%$")
            s.espera_controle(nome="lblTituloP2_1", texto=r"^ERL \(14\) - SV: 20% - SC: 80%$")
    with s.passo("os seis osciladores passaram pelos painéis"):
        s.captura_janela(janela, "final")
