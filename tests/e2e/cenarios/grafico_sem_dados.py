"""A new program folder without any quotes, opened off-line: the chart
window stays empty and its status line says that there are no quotes,
instead of a blank window with nothing said."""
from quorvex_e2e import espera

AVISO = "^IBOV: sem cotações$"


def cenario(s):
    with s.passo("o programa numa pasta nova, sem dados, e OFF - LINE"):
        # borvel alone: the run command would put the demo data in place.
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        s.espera_janela("^Quorvex - G1$", 40)
    with s.passo("a linha de status diz que não há cotações"):
        status = s.espera_controle(nome="lblStatus", texto=AVISO, na_tela=True, tempo=20)
        assert status.titulo == "Quorvex - G1", status
        espera(lambda: s.pixels_da_cor(s.captura("sem-cotacoes"), status, "#C00000"), 10,
               "o aviso em vermelho na tela")
