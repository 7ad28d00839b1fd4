"""The automatic price-pane studies switched on from the Estudos menu on the
demo chart, as a user does: the channels (period asked), the trend lines
(three values asked), the tops and bottoms (period asked and remembered)
and the gaps each draw in their own colours on the price pane; unticking
the channels takes their lines away again."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa, responde


def cores_no_grafico(s, nome, cores):
    """Pixels of any of the colours on the price pane, on a fresh capture."""
    pane = s.espera_controle(nome="P")
    png = s.captura(nome)
    return sum(s.pixels_da_cor(png, pane, cor) for cor in cores)


def espera_cores(s, nome, cores, minimo, descricao):
    espera(lambda: cores_no_grafico(s, nome, cores) >= minimo, 15, descricao, intervalo=1.0)


CANAL = ["#C00000"]
# Tops and bottoms: the ellipses of the light and of the dark theme.
TOPOS_FUNDOS = ["#FFC0C0", "#C0FFFF", "#660000", "#0000C0"]
# Trend lines: resistance lines and support breakout marks (magenta).
LINHAS = ["#0000FF", "#00FFFF", "#FF00FF"]


def cenario(s):
    with s.passo("gráfico OFF - LINE"):
        janela = abre_offline(s)
        s.ativa(janela)
        assert cores_no_grafico(s, "inicio", CANAL) < 5
        linhas_antes = cores_no_grafico(s, "inicio-linhas", LINHAS)
        topos_antes = cores_no_grafico(s, "inicio-topos", TOPOS_FUNDOS)
    with s.passo("Canais com período 8"):
        escolhe_menu(s, janela, 4, "mnuEstudos4")
        responde(s, "Período dos canais", "8")
        espera_cores(s, "canais", CANAL, 40, "os canais no gráfico")
    with s.passo("Linhas de Tendência: período 2, ajuste 50, dois toques"):
        escolhe_menu(s, janela, 4, "mnuEstudos3")
        responde(s, "Período das Linhas de Tendência", "2")
        responde(s, "Ajuste das Linhas de Tendência", "50")
        responde(s, "Validar Linhas de Tendência", "2")
        espera_cores(s, "linhas", LINHAS, linhas_antes + 20, "as linhas de tendência no gráfico")
    with s.passo("Topos e Fundos com período 2"):
        escolhe_menu(s, janela, 4, "mnuEstudos7")
        responde(s, "Topos e Fundos", "2")
        espera(lambda: s.config("Pref-Estudos", "TopoFundo-1-fVar1") == "2", 10, "o período lembrado")
        espera_cores(s, "topos", TOPOS_FUNDOS, topos_antes + 40, "as marcas de topos e fundos")
    with s.passo("GAP"):
        antes = s.captura_janela(janela, "antes-gap")
        escolhe_menu(s, janela, 4, "mnuEstudos6")
        s.espera_mudanca(janela, antes, "gap", minimo=20)
    with s.passo("Canais desligados: as linhas saem"):
        escolhe_menu(s, janela, 4, "mnuEstudos4")
        espera(lambda: cores_no_grafico(s, "sem-canais", CANAL) < 5, 15, "os canais saírem do gráfico", intervalo=1.0)
    with s.passo("fechar"):
        fecha_programa(s, janela)
