"""Pane study texts and composite studies: an RSI stored with fewer than
seven values (as an older version left it) opens with the period it holds
and no levels; the statistical accumulation chosen in the Studies menu goes
to a new auxiliary pane, whose title carries the period typed."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, responde

IFR_CURTO = "Índice de Força Relativa - IFR{[9_3]}"
ACUMULACAO = ". Acumulação Estatística"


def texto_painel(s, painel):
    return s.config(f"P2({painel})", "1-1")


def cenario(s):
    # The layout "Médio" shows pane 0, which holds the short text.
    s.grava_config("Pref", "1-1-Graf2", "2")
    s.grava_config("P2(0)", "1-1", IFR_CURTO)
    with s.passo("o IFR gravado com só dois valores abre com o período que tem"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^IFR \(9\) - SV: 0% - SC: 0%$")
        s.captura_janela(janela, "ifr_curto")
        assert texto_painel(s, 0) == IFR_CURTO, texto_painel(s, 0)
    with s.passo("a Acumulação Estatística do menu Estudos num novo gráfico auxiliar"):
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS11")
        s.espera_janela(f"^{ACUMULACAO}$", 15)
        s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{ACUMULACAO}$")
        responde(s, f"Variável 1 - {ACUMULACAO}", "30")
        espera(lambda: (texto_painel(s, 1) or "").startswith(ACUMULACAO + "{[30_0_0_0_"), 10,
               "a Acumulação gravada no painel 1")
        s.espera_controle(nome="lblTituloP2_1", texto=r"^\. Acumulação Estatística \(30\)$")
        s.espera_controle(nome="cboGraf2z", texto="^2 Graf Horizontal$")
        s.captura_janela(janela, "acumulacao")
