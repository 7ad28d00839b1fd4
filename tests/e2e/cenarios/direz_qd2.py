"""The Direz Avara's ready-made configuration in the running program: on
the mini-index future (WINFUT, of the BM&F) at 6 minutes, choosing the
Direz Avara in the contracts submenu of the super-signals menu first offers
the QD2 configuration; accepted, no parameter is asked, the price pane's
study slot holds 12, 30, 30 and 6 and the bands are drawn."""
from quorvex_e2e import abre_offline, abre_simbolo, escolhe_menu, espera

DIREZ = ". Direz Avara"
CIANO = "#00FFFF"  # the bands on the dark scheme


def cenario(s):
    with s.passo("o WINFUT de 6 minutos"):
        s.prepara_pasta()
        # Six-minute bars of the demo's future: its 5-minute day texts stand
        # in for them, under the key the intraday load reads.
        cinco = s.config("Graficos", "WINFUT-Intraday5")
        assert cinco, "a pasta de demonstração sem o intraday do WINFUT"
        s.grava_config("Graficos", "WINFUT-Intraday6", cinco)
        s.grava_config("Pref", "Intra(1)-WINFUT", "6")
        janela = abre_offline(s, pelo_comando=False)
        abre_simbolo(s, janela, "WINFUT")
        s.espera_janela(r"^WINFUT \(D\) - ", 30)
        s.clica(nome="optPeriodo3")
        janela = s.espera_janela(r"^WINFUT \(6\) - .*\(BMF\)", 30)
        preco = s.espera_controle(nome="P")
        antes = s.pixels_da_cor(s.captura("antes"), preco, CIANO, 0.0, 0.8)
    with s.passo("a Direz Avara oferece a configuração QD2, aceita"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS7", "mnuSSFut0")
        s.espera_janela("^Direz Avara com Filtro QD2$", 15)
        s.espera_controle(texto="Deseja utilizar a configuração personalizada", titulo="^Direz Avara com Filtro QD2$")
        s.captura("direz_qd2_pergunta")
        s.responde_caixa("^Sim$", "^Direz Avara com Filtro QD2$")
        espera(lambda: (s.config("P2(3)", "1-1") or "").startswith(DIREZ + "{[12_30_30_6_"), 15,
               "a Direz Avara gravada com a configuração pronta")
        assert not s.procura(titulo="^Variável 1 - "), "um parâmetro perguntado"
    with s.passo("as bandas sobre os candles"):
        espera(lambda: s.pixels_da_cor(s.captura("bandas"), preco, CIANO, 0.0, 0.8) > antes + 300, 30,
               "as bandas da Direz Avara", intervalo=0.5)
        s.captura_janela(janela, "direz_qd2")
