"""A new program folder without any quotes, opened off-line: the chart
window is laid out as always, its price pane filling the chart area, empty,
and its status line says that there are no quotes, instead of a blank
window with nothing said. A symbol typed then keeps it so."""
from quorvex_e2e import abre_simbolo, espera

AVISO = "^IBOV: sem cotações$"
BRANCO = "#FFFFFF"


def painel_na_area(s):
    """The price pane over the whole chart area, both from one reading of
    the map taken while the window is where the map says; None meanwhile."""
    area = s.procura(nome="areaPaineis", no_lugar=True)
    painel = s.procura(nome="P", no_lugar=True)
    if not area or not painel:
        return None
    a, p = area[0], painel[0]
    return p if (p.x, p.y, p.largura, p.altura) == (a.x, a.y, a.largura, a.altura) else None


def vazio_na_tela(s, nome):
    """The pane, where the map puts it, shows its plain background over
    nearly all of it: laid out and painted, with nothing drawn."""
    painel = painel_na_area(s)
    if not painel:
        return False
    png = s.captura(nome)
    return s.pixels_da_cor(png, painel, BRANCO) >= painel.largura * painel.altura * 0.95


def cenario(s):
    with s.passo("o programa numa pasta nova, sem dados, e OFF - LINE"):
        # borvel alone: the run command would put the demo data in place.
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        janela = s.espera_janela("^Quorvex - G1$", 40)
    with s.passo("a linha de status diz que não há cotações"):
        status = s.espera_controle(nome="lblStatus", texto=AVISO, na_tela=True, tempo=20)
        assert status.titulo == "Quorvex - G1", status
        espera(lambda: s.pixels_da_cor(s.captura("sem-cotacoes"), status, "#C00000"), 10,
               "o aviso em vermelho na tela")
    with s.passo("o painel de preços ocupa a área do gráfico, vazio"):
        painel = espera(lambda: painel_na_area(s), 15, "o painel de preços em toda a área do gráfico")
        assert painel.largura > 1000 and painel.altura > 500, painel
        espera(lambda: vazio_na_tela(s, "painel-vazio"), 10, "o painel de preços pintado, vazio")
    with s.passo("um ativo digitado sem cotações: o aviso, e o painel continua no lugar"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_controle(nome="lblStatus", texto=r"^PETR4 \(D\): sem cotações", na_tela=True, tempo=30)
        espera(lambda: painel_na_area(s), 15, "o painel de preços em toda a área do gráfico")
