"""Every item of the menus Arquivo, Análise, Carteira and Desenhar of the
chart window, chosen with real X input, shows the user something and is put
back before the next (the walk of cada_comando_e2e)."""
from cada_comando_e2e import caminha_menus


def cenario(s):
    caminha_menus(s, [0, 1, 2, 3])
