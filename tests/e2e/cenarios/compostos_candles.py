"""The candlestick reversal studies in the running program: the
"Candlestick - 3 em 1" chosen in the super-signals menu on the demo chart
goes to an auxiliary pane and marks its pattern bars on the price pane (the
sell marks in magenta) while Manutenção > Gráficos > "Marcar legenda dos
padrões do estudo" is ticked, as it is on a first start; unticked, the marks
go away and "off" is stored; the pane's line stays."""
import re

from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, responde

MANUTENCAO = 7
TRES = ". Candlestick - 3 em 1"
TRES_RE = re.escape(TRES)
MAGENTA = "#FF00FF"  # a sell pattern's mark
CINZA = "#808080"  # the combined state's line


def cores(s, nome, preco, painel):
    png = s.captura(nome)
    return s.pixels_da_cor(png, preco, MAGENTA, 0.0, 0.8), s.pixels_da_cor(png, painel, CINZA, 0.05, 0.98)


def espera_cores(s, condicao, nome, preco, painel, descricao):
    visto = [None]

    def vistas():
        visto[0] = cores(s, nome, preco, painel)
        return condicao(*visto[0])
    try:
        espera(vistas, 30, descricao, intervalo=0.5)
    except FalhaCenario:
        raise FalhaCenario(f"{descricao}: marcas e linha vistas {visto[0]}")


def cenario(s):
    with s.passo("o Candlestick - 3 em 1 do menu Super Sinais num gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS22")
        responde(s, f"Variável 1 - {TRES_RE}", "1")

        def painel_gravado():
            if s.procura(texto="^Novo Gráfico Auxiliar$", titulo=f"^{TRES_RE}$"):
                s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{TRES_RE}$")
            for k in range(3):
                if (s.config(f"P2({k})", "1-1") or "").startswith(TRES + "{[1_0_0_0_"):
                    return str(k)
            return None
        k = int(espera(painel_gravado, 15, "o estudo gravado num painel"))
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Candlestick - 3 em 1 \(1\)$")
        preco, painel = s.espera_controle(nome="P"), s.espera_controle(nome=f"P2_{k}")
        espera_cores(s, lambda m, c: m > 30 and c > 50, "com-marcas", preco, painel,
                     "as marcas dos padrões no gráfico de preços e a linha do estado")
        s.captura_janela(janela, "candle_3em1")
    with s.passo("legenda dos padrões desligada: as marcas somem, a linha fica"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuManutGraf", "mnuCandle3em1")
        espera(lambda: s.config("Candle3em1", "Candle3em1") == "off", 10, "a opção gravada")
        espera_cores(s, lambda m, c: m == 0 and c > 50, "sem-marcas", preco, painel, "as marcas sumirem")
