"""Every item of the chart window's Estudos menu and of its sub-menus, chosen
with real X input, shows the user something and is put back before the next
(the walk of cada_comando_e2e)."""
from cada_comando_e2e import caminha_menus


def cenario(s):
    caminha_menus(s, [4])
