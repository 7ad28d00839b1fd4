"""Closing chart window 1 shows the closing screen while the chart windows
save their temporary layouts: "Fechando" with its bar over the chart, then
the program ends with window 1's layout saved."""
from quorvex_e2e import abre_offline, espera


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo('o X e "Sim": a tela de fechamento aparece'):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Sim$")
        s.espera_controle(nome="lF", texto="^Fechando", tempo=10)
        s.espera_controle(nome="pB")
        s.captura("tela-fechamento")
    with s.passo("a janela 1 responde e o programa termina"):
        espera(lambda: not s.processos_do_programa(), 20,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
        assert s.config("SalvaTempLayout", "1") == "OK", s.config("SalvaTempLayout", "1")
