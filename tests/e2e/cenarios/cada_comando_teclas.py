"""Every shortcut key of the chart window's key table, pressed on the chart
with real X input, shows the user something and is put back before the next
(the walk of cada_comando_e2e)."""
from cada_comando_e2e import caminha_teclas


def cenario(s):
    caminha_teclas(s)
