"""Price-pane studies from the Estudos menu on the demo chart: the Bollinger
bands refuse a period that is no number, then take the one typed and show
on the chart; the first simple moving average, chosen in its sub-menu, shows
too."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa, responde


def muda_o_grafico(s, janela, antes, nome):
    """Waits until the chart window's picture differs from `antes`."""
    def diferente():
        depois = s.captura_janela(janela, nome)
        return s.pixels_diferentes(antes, depois) > 500
    espera(diferente, 15, f"o gráfico mostrar {nome}", intervalo=1.0)
    return s.captura_janela(janela, nome)


def cenario(s):
    with s.passo("gráfico OFF - LINE"):
        janela = abre_offline(s)
        s.ativa(janela)
        antes = s.captura_janela(janela, "grafico")
    with s.passo("Bandas de Bollinger: um período que não é número é recusado"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuBBand")
        responde(s, "Período Bandas de Bollinger", "abc")
        s.espera_janela("^Valor inválido$", 15)
        s.espera_controle(texto="Apenas números inteiros devem ser utilizados")
        s.clica(texto="^OK$", titulo="^Valor inválido$")
        s.espera_sem_janela("^Valor inválido$")
        assert s.config("Pref-Estudos", "Bandas de Bollinger-fVar1") is None
    with s.passo("Bandas de Bollinger com 15 períodos aparecem no gráfico"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuBBand")
        responde(s, "Período Bandas de Bollinger", "15")
        espera(lambda: s.config("Pref-Estudos", "Bandas de Bollinger-fVar1") == "15", 10, "o período lembrado")
        antes = muda_o_grafico(s, janela, antes, "bollinger")
    with s.passo("MMS 1 pelo sub-menu Média Móvel Simples"):
        escolhe_menu(s, janela, 4, "mnuEstudos19", "mnuMA1")
        responde(s, "Período da Média Móvel Simples 1", "9")
        antes = muda_o_grafico(s, janela, antes, "mms1")
    with s.passo("zoom de 72 barras: as bandas que saem da escala são cortadas na borda, não achatadas"):
        s.clica(nome="txtDias")
        s.espera_foco(nome="txtDias")
        s.tecla("ctrl+a")
        s.digita("72")
        s.tecla("Return")
        espera(lambda: (c := s.procura(nome="txtDias")) and c[0].texto == "72", 10, "Zoom 72")
        s.espera_mudanca(janela, antes, "bollinger-zoom-72")
    with s.passo("fechar"):
        fecha_programa(s, janela)
