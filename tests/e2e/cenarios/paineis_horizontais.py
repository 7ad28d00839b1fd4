"""'2 Graf Horizontal' and back to 'Invisível' in the pane layout box: the
price pane and the auxiliary panes share the chart area with no gap, the
price pane is drawn for its new size at once (bars, volume at its foot, the
date row), and going back leaves no blank half."""
from quorvex_e2e import abre_offline, espera

VERDE_VOLUME = "#00C000"  # the money volume's bars
BRANCO = "#FFFFFF"


def paineis(s, *nomes):
    """The chart area and the named panes, all from one reading of the map
    taken while the window is where the map says; None meanwhile."""
    area = s.procura(nome="areaPaineis", no_lugar=True)
    achados = [s.procura(nome=n, no_lugar=True) for n in nomes]
    if not area or not all(achados):
        return None
    return [area[0]] + [a[0] for a in achados]


def empilhados(s, *nomes):
    """The panes fill the chart area top to bottom, each right under the
    one before, all as wide as the area."""
    lista = paineis(s, *nomes)
    if not lista:
        return None
    area, topo = lista[0], lista[0].y
    for p in lista[1:]:
        if p.y != topo or p.x != area.x or p.largura != area.largura:
            return None
        topo += p.altura
    return lista[1] if topo == area.y + area.altura else None


def desenhado(s, nome):
    """The price pane as the screen shows it: volume bars at its foot and
    no blank band above them."""
    painel = s.procura(nome="P", no_lugar=True)
    if not painel:
        return False
    painel = painel[0]
    png = s.captura(nome)
    volume = s.pixels_da_cor(png, painel, VERDE_VOLUME, 0.8, 1.0)
    banda = painel.largura * int(painel.altura * 0.4)
    branco = s.pixels_da_cor(png, painel, BRANCO, 0.35, 0.75)
    return volume > 0 and branco < banda * 0.97


def escolhe(s, tecla, texto):
    s.clica(nome="cboGraf2z")
    s.tecla(tecla, "Return")
    s.espera_controle(nome="cboGraf2z", texto=f"^{texto}$")


def cenario(s):
    # The colours looked for are those of the white chart background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV: o painel de preços ocupa a área, com o volume no pé"):
        abre_offline(s)
        inteiro = espera(lambda: empilhados(s, "P"), 15, "o painel de preços em toda a área")
        espera(lambda: desenhado(s, "inicial"), 15, "o gráfico desenhado com o volume")
    with s.passo("2 Graf Horizontal: preços, volume e dois painéis sob ele"):
        escolhe(s, "2", "2 Graf Horizontal")
        menor = espera(lambda: empilhados(s, "P", "P2_0", "P2_1"), 10, "três painéis empilhados na área")
        assert menor.altura < inteiro.altura - 50, (menor, inteiro)
        # Drawn for the new size with no key pressed since.
        espera(lambda: desenhado(s, "2graf"), 10, "o painel menor desenhado, volume no pé")
    with s.passo("de volta a Invisível: o painel de preços inteiro, sem metade branca"):
        escolhe(s, "Home", "Invisível")
        espera(lambda: not s.procura(nome="P2_0"), 10, "os painéis auxiliares fecharem")
        espera(lambda: empilhados(s, "P"), 10, "o painel de preços em toda a área")
        espera(lambda: desenhado(s, "invisivel"), 10, "o gráfico inteiro desenhado, volume no pé")
