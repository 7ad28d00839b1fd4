"""Helpers of the composite-study scenarios."""
import re

from quorvex_e2e import FalhaCenario, espera


def escolhe_painel(s, legenda, prefixo):
    """Takes a new auxiliary pane when the program asks for one (a chart
    with no pane open puts the study in the first without asking); gives
    the pane whose study text begins with the caption and `prefixo`."""
    titulo = f"^{re.escape(legenda)}$"

    def gravado():
        if s.procura(texto="^Novo Gráfico Auxiliar$", titulo=titulo):
            s.clica(texto="^Novo Gráfico Auxiliar$", titulo=titulo)
        for k in range(3):
            if (s.config(f"P2({k})", "1-1") or "").startswith(legenda + "{[" + prefixo):
                return str(k)
        return None
    return int(espera(gravado, 15, f"{legenda} gravada num painel"))


def espera_pixels(s, medida, condicao, descricao, tempo=30):
    """Waits until `condicao` holds for what `medida()` counts on a fresh
    capture; the failure says what was last seen."""
    visto = [None]

    def vistos():
        visto[0] = medida()
        return condicao(visto[0])
    try:
        espera(vistos, tempo, descricao, intervalo=0.5)
    except FalhaCenario:
        raise FalhaCenario(f"{descricao}: visto {visto[0]}")
    return visto[0]
