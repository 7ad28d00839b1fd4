"""Every button of the chart window's bar, the hidden ones shown through the
bar's own customiser, clicked with real X input, shows the user something
and is put back before the next (the walk of cada_comando_e2e)."""
from cada_comando_e2e import caminha_barra


def cenario(s):
    caminha_barra(s)
