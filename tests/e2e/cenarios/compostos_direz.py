"""The Direz Avara in the running program: chosen in the contracts submenu
of the super-signals menu (Estudos > Super Sinais > Categoria: Contratos)
on the demo chart, it asks its four parameters, goes to the price pane's
study slot and draws its mean and its dotted bands over the candles (cyan
on the dark scheme of a first start)."""
import re

from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, responde

DIREZ = ". Direz Avara"
CIANO = "#00FFFF"  # the bands on the dark scheme


def cenario(s):
    with s.passo("a Direz Avara do menu de contratos no gráfico de preços"):
        janela = abre_offline(s)
        s.ativa(janela)
        preco = s.espera_controle(nome="P")
        antes = s.pixels_da_cor(s.captura("antes"), preco, CIANO, 0.0, 0.8)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS7", "mnuSSFut0")
        for i, valor in enumerate(("12", "30", "30", "6"), start=1):
            responde(s, f"Variável {i} - {re.escape(DIREZ)}", valor)
        espera(lambda: (s.config("P2(3)", "1-1") or "").startswith(DIREZ + "{[12_30_30_6_"), 15,
               "a Direz Avara gravada no estudo do gráfico de preços")
    with s.passo("as bandas sobre os candles"):
        visto = [None]

        def bandas():
            visto[0] = s.pixels_da_cor(s.captura("bandas"), preco, CIANO, 0.0, 0.8)
            return visto[0] > antes + 300
        try:
            espera(bandas, 30, "as bandas da Direz Avara", intervalo=0.5)
        except FalhaCenario:
            raise FalhaCenario(f"pixels ciano antes {antes}, depois {visto[0]}")
        s.captura_janela(janela, "direz_avara")
