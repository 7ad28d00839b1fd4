"""Every item of the chart window's Manutenção menu (mostly settings that
carry a check mark, and one-of choices), chosen with real X input, shows the
user something and is put back before the next (the walk of
cada_comando_e2e)."""
from cada_comando_e2e import caminha_menus


def cenario(s):
    caminha_menus(s, [7])
