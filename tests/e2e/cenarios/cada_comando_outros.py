"""Every item of the menus Estratégias & Robô, Indicadores and Ajuda, of the
bar's own pop-up, of the window icon's menu and of the analysis label,
chosen with real X input, shows the user something and is put back before
the next (the walk of cada_comando_e2e)."""
from cada_comando_e2e import caminha_menus


def cenario(s):
    caminha_menus(s, [5, 6, 8, "barra", "icone", "analise"])
