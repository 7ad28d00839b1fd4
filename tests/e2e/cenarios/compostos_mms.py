"""The Super MMS (Diário) in the running program: chosen in the
super-signals menu on the demo chart (daily bars), it asks its two periods,
goes to an auxiliary pane and draws its weekly state in olive there, with
the buy and sell bands of its verdicts behind it."""
import re

from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, responde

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

        def painel_gravado():
            if s.procura(texto="^Novo Gráfico Auxiliar$", titulo=f"^{MMS_RE}$"):
                s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{MMS_RE}$")
            for k in range(3):
                if (s.config(f"P2({k})", "1-1") or "").startswith(MMS + "{[14_8_0_0_"):
                    return str(k)
            return None
        k = int(espera(painel_gravado, 15, "a Super MMS gravada num painel"))
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Super MMS \(Diário\) \(14, 8\)$")
    with s.passo("o estado semanal e as faixas dos sinais no painel"):
        painel = s.espera_controle(nome=f"P2_{k}")
        visto = [None]

        def desenhado():
            png = s.captura("mms")
            visto[0] = tuple(s.pixels_da_cor(png, painel, cor, 0.05, 0.98) for cor in (OLIVA, VERDE, VERMELHO))
            linha, verde, vermelho = visto[0]
            return linha > 50 and verde > 200 and vermelho > 200
        try:
            espera(desenhado, 30, "a linha e as faixas da Super MMS", intervalo=0.5)
        except FalhaCenario:
            raise FalhaCenario(f"linha, faixa verde e faixa vermelha vistas: {visto[0]}")
        s.captura_janela(janela, "super_mms_diario")
