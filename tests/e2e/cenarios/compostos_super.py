"""The composite signal studies in the running program: the Super Contagem
chosen in the super-signals menu (Estudos > Super Sinais) on the demo chart
asks its period, goes to an auxiliary pane, draws its averaged state in
green in that pane, and its verdicts reach the signal pass: the pane shows
the buy and sell bands behind its bars and the master robot's record of the
pane names the study. The Super Acumulação Estatística, chosen next, asks
its three periods and goes to a new auxiliary pane beside it, where its
z-score line shows; the Super Vira-Mão, with its two periods, goes to the
third pane and draws the difference of its z-scores in cyan."""
import datetime

from compostos_e2e import escolhe_painel
from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, responde

CONTAGEM = ". Super Contagem"
SUPER_AE = ". Super Acumulação Estatística"
VERDE_Z = "#00C000"  # the z-score's line
VIRA_MAO = ". Super Vira-Mão"
CIANO = "#00FFFF"  # the Vira-Mão's line on the dark scheme
VERDE_LINHA = "#00FF00"  # the averaged state's line
VERDE, VERMELHO = "#006600", "#660000"  # the signal bands (dark scheme)


def cores(s, painel, nome):
    png = s.captura(nome)
    return tuple(s.pixels_da_cor(png, painel, cor, 0.1, 0.95) for cor in (VERDE_LINHA, VERDE, VERMELHO))


def cenario(s):
    hoje = datetime.date.today().strftime("%Y%m%d")
    with s.passo("a Super Contagem do menu Super Sinais num novo gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS17")
        responde(s, f"Variável 1 - {CONTAGEM}", "8")

        # A chart with no pane open puts it in the first; otherwise the
        # user is asked for the pane.
        k = escolhe_painel(s, CONTAGEM, "8_0_0_0_")
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Super Contagem \(8\)$")
    with s.passo("o painel mostra a média do estado e as faixas dos sinais"):
        painel = s.espera_controle(nome=f"P2_{k}")
        visto = [None]

        def desenhado():
            visto[0] = cores(s, painel, "contagem")
            linha, verde, vermelho = visto[0]
            return linha > 50 and verde > 200 and vermelho > 200
        try:
            espera(desenhado, 30, "a linha e as faixas da Super Contagem", intervalo=0.5)
        except FalhaCenario:
            raise FalhaCenario(f"linha, faixa verde e faixa vermelha vistas: {visto[0]}")
        registro = espera(lambda: s.config(hoje, f"G001_{k}_A", aplicacao="ZivovoVeduv"), 30, "o registro do painel")
        partes = registro.split(";")
        assert partes[0] in ("C", "V", "Z") and partes[2].startswith(CONTAGEM + "{"), registro
        s.captura_janela(janela, "super_contagem")
    with s.passo("a Super Acumulação Estatística com seus três períodos noutro gráfico auxiliar"):
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS12")
        # With a pane open the program asks for the pane first.
        s.espera_janela(f"^{SUPER_AE}$", 15)
        s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{SUPER_AE}$")
        for i, valor in enumerate(("21", "56", "10"), start=1):
            responde(s, f"Variável {i} - {SUPER_AE}", valor)
        k2 = escolhe_painel(s, SUPER_AE, "21_56_10_0_")
        assert k2 != k, (k, k2)
        s.espera_controle(nome=f"lblTituloP2_{k2}", texto=r"^\. Super Acumulação Estatística \(21, 56, 10\)$")
        painel2 = s.espera_controle(nome=f"P2_{k2}")

        def z_desenhado():
            png = s.captura("super_ae")
            return s.pixels_da_cor(png, painel2, VERDE_Z, 0.1, 0.95) > 50
        espera(z_desenhado, 30, "a linha do z-score", intervalo=0.5)
        s.captura_janela(janela, "super_ae")
    with s.passo("o Super Vira-Mão com seus dois períodos no terceiro gráfico auxiliar"):
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS3")
        s.espera_janela(f"^{VIRA_MAO}$", 15)
        s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{VIRA_MAO}$")
        for i, valor in enumerate(("18", "30"), start=1):
            responde(s, f"Variável {i} - {VIRA_MAO}", valor)
        k3 = escolhe_painel(s, VIRA_MAO, "18_30_0_0_")
        assert k3 not in (k, k2), (k, k2, k3)
        s.espera_controle(nome=f"lblTituloP2_{k3}", texto=r"^\. Super Vira-Mão \(18, 30\)$")
        painel3 = s.espera_controle(nome=f"P2_{k3}")

        def diferenca_desenhada():
            png = s.captura("vira_mao")
            return s.pixels_da_cor(png, painel3, CIANO, 0.1, 0.95) > 50
        espera(diferenca_desenhada, 30, "a linha ciano da diferença dos z-scores", intervalo=0.5)
        s.captura_janela(janela, "vira_mao")
