"""The Super MMS (Diário) in the running program: chosen in the
super-signals menu on the demo chart (daily bars), it asks its two periods,
goes to an auxiliary pane and draws its weekly state in olive there, with
the buy and sell bands of its verdicts behind it."""
import re

from compostos_e2e import escolhe_painel, espera_pixels
from quorvex_e2e import abre_offline, escolhe_menu, responde

MMS = ". Super MMS (Diário)"
MMS_RE = re.escape(MMS)  # the caption as a title pattern
OLIVA = "#808000"  # the state's line
VERDE, VERMELHO = "#006600", "#660000"  # the signal bands (dark scheme)


def cenario(s):
    with s.passo("a Super MMS (Diário) do menu Super Sinais num gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS14")
        responde(s, f"Variável 1 - {MMS_RE}", "14")
        responde(s, f"Variável 2 - {MMS_RE}", "8")

        k = escolhe_painel(s, MMS, "14_8_0_0_")
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Super MMS \(Diário\) \(14, 8\)$")
    with s.passo("o estado semanal e as faixas dos sinais no painel"):
        painel = s.espera_controle(nome=f"P2_{k}")
        def medida():
            png = s.captura("mms")
            return tuple(s.pixels_da_cor(png, painel, cor, 0.05, 0.98) for cor in (OLIVA, VERDE, VERMELHO))
        espera_pixels(s, medida, lambda v: v[0] > 50 and v[1] > 200 and v[2] > 200,
                      "a linha e as faixas da Super MMS (linha, verde, vermelho)")
        s.captura_janela(janela, "super_mms_diario")
