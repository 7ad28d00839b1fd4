"""The composite signal studies in the running program: the Super Contagem
chosen in the super-signals menu (Estudos > Super Sinais) on the demo chart
asks its period, goes to an auxiliary pane, draws its averaged state in
green in that pane, and its verdicts reach the signal pass: the pane shows
the buy and sell bands behind its bars and the master robot's record of the
pane names the study."""
import datetime

from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, responde

CONTAGEM = ". Super Contagem"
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

        def painel_gravado():
            # A chart with no pane open puts it in the first; otherwise the
            # user is asked for the pane.
            if s.procura(texto="^Novo Gráfico Auxiliar$", titulo=f"^{CONTAGEM}$"):
                s.clica(texto="^Novo Gráfico Auxiliar$", titulo=f"^{CONTAGEM}$")
            for k in range(3):
                if (s.config(f"P2({k})", "1-1") or "").startswith(CONTAGEM + "{[8_0_0_0_"):
                    return str(k)
            return None
        k = int(espera(painel_gravado, 15, "a Super Contagem gravada num painel"))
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
        registro = espera(lambda: s.config(hoje, f"1-{k}", aplicacao="ZivovoVeduv"), 30, "o registro do painel")
        partes = registro.split(";")
        assert partes[0] in ("C", "V", "Z") and partes[1].startswith(CONTAGEM + "{"), registro
        s.captura_janela(janela, "super_contagem")
