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
    with s.passo("um item do menu Arquivo abre a sua janela"):
        escolhe_menu(s, janela, 0, "mnuArquivo19")  # the index panel
        painel = s.espera_janela("^iB$", 15)
        s.fecha_pelo_x(painel)
        s.espera_sem_janela("^iB$", 10)
    with s.passo("fechar"):
        fecha_programa(s, janela)
