"""Each menu label of the chart's title strip opens its menu over the
chart, and an item whose feature is not built yet tells the user so."""
from quorvex_e2e import MENUS_DOS_ROTULOS, abre_menu, abre_offline, escolhe_menu, espera, fecha_programa


def cenario(s):
    with s.passo("gráfico OFF - LINE"):
        janela = abre_offline(s)
        antes = s.captura("grafico")
    for rotulo, menu in enumerate(MENUS_DOS_ROTULOS):
        with s.passo(f"o rótulo {rotulo} abre o menu {menu}"):
            abre_menu(s, janela, rotulo)
            itens = espera(lambda: s.procura(classe="QAction"), 10, "os itens do menu")
            assert itens, menu
            aberto = s.captura(f"menu-{menu}")
            assert s.pixels_diferentes(antes, aberto) > 200, menu
            s.tecla("Escape")
            espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    with s.passo("um item ainda sem recurso diz isso ao usuário"):
        escolhe_menu(s, janela, 0, "mnuArquivo19")  # the index window
        s.espera_controle(texto="^Recurso ainda não disponível\\.$")
        s.tecla("Return")
        espera(lambda: not s.procura(texto="^Recurso ainda não disponível\\.$"), 10, "a mensagem fechar")
    with s.passo("fechar"):
        fecha_programa(s, janela)
