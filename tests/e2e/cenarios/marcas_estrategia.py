"""The signal pass in the running program. No strategy is applied on a
first start (applying one is the strategy window's), yet every repaint runs
the pass for every signalling study: once the user puts MACD in the first
auxiliary pane from the Estudos menu, the master robot's record of the
pane's newest run of readings lands in the settings store after the paint.
The signal markers are drawn by the strategy folder behind the chart's
marker routine: the trend-line breakouts switched on from the Estudos menu
show their magenta arrows with the bar's close under them."""
import datetime

from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, espera, escolhe_menu, responde

MAGENTA = "#FF00FF"  # a support line's breakout marker


def magentas(s, nome):
    png = s.captura(nome)
    # Above the volume histogram.
    return png, s.pixels_da_cor(png, s.espera_controle(nome="P"), MAGENTA, 0.0, 0.8)


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    hoje = datetime.date.today().strftime("%Y%m%d")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        _, antes = magentas(s, "inicio")
        assert antes == 0, f"{antes} pixels magenta antes das linhas de tendência"
    with s.passo("MACD no gráfico auxiliar 1: o passe de sinais registra a corrida mais nova do painel"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
        registro = espera(lambda: s.config(hoje, "G001_0_A", aplicacao="ZivovoVeduv"), 30, "o registro do painel 0")
        partes = registro.split(";")
        assert len(partes) == 7 and partes[0] in ("C", "V", "Z"), registro
        assert partes[1] == "IBOV.D" and partes[2].startswith("MACD{"), registro
        assert partes[4] in ("N", "I") and len(partes[6]) == 12 and partes[6].endswith("0000"), registro
    with s.passo("Linhas de Tendência: as setas dos rompimentos no gráfico de preços"):
        escolhe_menu(s, janela, 4, "mnuEstudos3")
        responde(s, "Período das Linhas de Tendência", "2")
        responde(s, "Ajuste das Linhas de Tendência", "50")
        responde(s, "Validar Linhas de Tendência", "2")

        def com_setas():
            png, n = magentas(s, "setas")
            return png if n > 30 else None
        espera(com_setas, 30, "as setas magenta dos rompimentos", intervalo=1.0)
        s.captura_janela(janela, "marcas_estrategia")
