"""The chart's own pop-up menus and the menus built at start: a fresh
set-up paints the chart on black; the right button on the price pane opens
" Desenhar " with the buy and sell orders at the price clicked, a double
click opens " Manutenção " and the window icon the window's menu; a custom study of the Arquivos/Layout folder is
in Estudos > Estudos Personalizados and, chosen while its file holds no
study the program can read, says it could not be opened and changes no
pane; the ticker's index list offers the personal lists and keeps the
choice; switching the black background off paints the chart white."""
import base64
import os
import time

from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

PRETO = "#000000"
BRANCO = "#FFFFFF"


def parte(s, p, cor, nome):
    """Share of the price pane's pixels in that colour on a screen capture."""
    return s.pixels_da_cor(s.captura(nome), p, cor) / float(p.largura * p.altura)


def menu_aberto(s, nome):
    return espera(lambda: s.procura(nome=nome, classe="QMenu"), 10, f"o menu {nome}")


def fecha_menu(s):
    s.tecla("Escape")
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")


def cenario(s):
    layout = os.path.join(s.home, "Arquivos", "Layout")
    os.makedirs(layout, exist_ok=True)
    with open(os.path.join(layout, "Rompimento.esp"), "w") as f:
        f.write(base64.b64encode("fórmula".encode("cp1252")).decode())
    with open(os.path.join(s.home, "Favoritas.stdat"), "w") as f:
        f.write("PETR4\r\n")
    with s.passo("gráfico do IBOV em fundo preto"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P", no_lugar=True)
        espera(lambda: parte(s, p, PRETO, "fundo-preto") > 0.5, 15, "o gráfico pintado em preto")
    with s.passo("botão direito no gráfico: Desenhar com as ordens no preço"):
        s.aponta(p.x + p.largura // 2, p.y + p.altura // 2)
        s.xdotool("click", 3)
        menu_aberto(s, "a3")
        s.espera_controle(nome="mnuClick0", classe="QAction", texto="^Comprar - Preço: ")
        s.espera_controle(nome="mnuClick1", classe="QAction", texto="^Vender - Preço: ")
        s.captura("menu-desenhar-ordens")
        fecha_menu(s)
    with s.passo("duplo clique no gráfico: Manutenção"):
        s.clica(p, duplo=True)
        menu_aberto(s, "a7")
        s.captura("menu-manutencao")
        fecha_menu(s)
    with s.passo("o ícone da janela abre o menu da janela"):
        s.clica(nome="imgICO")
        menu_aberto(s, "mnuIcon")
        s.espera_controle(nome="mnuIco0", classe="QAction", texto="^Maximizar$")
        fecha_menu(s)
    with s.passo("Estudos > Estudos Personalizados > Categoria: Pessoais > Rompimento"):
        # The study file holds no definition the program can read: choosing
        # it says so, asks nothing else and leaves every pane's study as it
        # was.
        paineis = [s.config(f"P2({k})", "1-1") for k in range(4)]
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")
        s.espera_janela("^Erro$", 15)
        s.espera_controle(texto="^Ocorreu um erro ao abrir este estudo\\.$", titulo="^Erro$")
        s.captura("estudo-ilegivel")
        fechada = time.time()
        s.responde_caixa("^OK$", "^Erro$")
        s.espera_sem_janela("^Erro$", 10)
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
        # Told once: the chart repaints where the box stood, and the map
        # the program writes after that paint shows no second box.
        s.espera_mapa_apos(fechada, 10, lambda: not s.procura(titulo="^Erro$"), "o gráfico redesenhado sem a caixa")
        assert not s.janelas("^Erro$"), s.titulos()
        assert not s.procura(texto="^Recurso ainda não disponível\\.$"), s.titulos()
        assert [s.config(f"P2({k})", "1-1") for k in range(4)] == paineis
    with s.passo("Arquivo > Índice do Ticker: a lista pessoal escolhida fica guardada"):
        escolhe_menu(s, janela, 0, "mnuArquivo23", "mnuI0")
        espera(lambda: s.config("Pref", "IndiceTicker1-1") == "Pessoal - Favoritas", 10, "a escolha guardada")
        # The chart has repainted under the menus, gone from the map: still
        # no box.
        assert not s.janelas("^Erro$"), s.titulos()
    with s.passo("Manutenção > Cores de Fundo > Fundo Preto desligado: o gráfico fica branco"):
        escolhe_menu(s, janela, 7, "mnuGerCorFundo", "mnuFundoPreto")
        espera(lambda: s.config("Pref", "CorFundo1-1") == "False", 10, "a escolha guardada")
        espera(lambda: parte(s, p, BRANCO, "fundo-branco") > 0.5, 15, "o gráfico pintado em branco")
    with s.passo("fechar"):
        fecha_programa(s, janela)
