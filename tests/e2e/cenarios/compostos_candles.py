"""The candlestick reversal studies in the running program: the
"Candlestick - 3 em 1" chosen in the super-signals menu on the demo chart
goes to an auxiliary pane and marks its pattern bars on the price pane (the
sell marks in magenta) while Manutenção > Gráficos > "Marcar legenda dos
padrões do estudo" is ticked, as it is on a first start; unticked, the marks
go away and "off" is stored; the pane's line stays."""
import re

from compostos_e2e import escolhe_painel, espera_pixels
from quorvex_e2e import abre_offline, escolhe_menu, espera, responde

MANUTENCAO = 7
TRES = ". Candlestick - 3 em 1"
TRES_RE = re.escape(TRES)
MAGENTA = "#FF00FF"  # a sell pattern's mark
CINZA = "#808080"  # the combined state's line


def cores(s, nome, preco, painel):
    png = s.captura(nome)
    return s.pixels_da_cor(png, preco, MAGENTA, 0.0, 0.8), s.pixels_da_cor(png, painel, CINZA, 0.05, 0.98)


def cenario(s):
    with s.passo("o Candlestick - 3 em 1 do menu Super Sinais num gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS22")
        responde(s, f"Variável 1 - {TRES_RE}", "1")

        k = escolhe_painel(s, TRES, "1_0_0_0_")
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Candlestick - 3 em 1 \(1\)$")
        preco, painel = s.espera_controle(nome="P"), s.espera_controle(nome=f"P2_{k}")
        espera_pixels(s, lambda: cores(s, "com-marcas", preco, painel), lambda v: v[0] > 30 and v[1] > 50,
                      "as marcas dos padrões no gráfico de preços e a linha do estado (marcas, linha)")
        s.captura_janela(janela, "candle_3em1")
    with s.passo("legenda dos padrões desligada: as marcas somem, a linha fica"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuManutGraf", "mnuCandle3em1")
        espera(lambda: s.config("Candle3em1", "Candle3em1") == "off", 10, "a opção gravada")
        espera_pixels(s, lambda: cores(s, "sem-marcas", preco, painel), lambda v: v[0] == 0 and v[1] > 50,
                      "as marcas sumirem (marcas, linha)")
