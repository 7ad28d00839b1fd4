"""Drawing on an auxiliary pane with real mouse events: the MACD opened in
the first pane, the trend-line tool picked from the pane's right-button menu
(the Draw menu, without the buy and sell items), two clicks on the pane with
the pointer moving between them; the line is stored for that pane and is
still there after a restart. Before anything else the first right click on
the price pane offers the price under the pointer, and a right click given
again at once, the pointer not moved, opens the menu again."""
import re

from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

SEPARADOR = "\u2021"


def registros_do_painel(s):
    v = s.config("Objetos-Retas", "IBOV-") or ""
    return [r for r in v.split(SEPARADOR) if r.startswith("01D")]


def ponto(c, fx, fy):
    return c.x + int(c.largura * fx), c.y + int(c.altura * fy)


def aceita_perguntas(s):
    def gravado():
        if (s.config("P2(0)", "1-1") or "").startswith("MACD{["):
            return True
        if s.procura(classe="QLineEdit", titulo="^Variável"):
            s.tecla("Return")
        return False
    espera(gravado, 30, "MACD gravado no painel 0")


def cenario(s):
    with s.passo("gráfico do IBOV: o primeiro clique direito oferece o preço sob o ponteiro"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P")
        # The price pane has painted (its header line is written by the
        # paint), so the pane has the scale the price under the pointer
        # comes from.
        s.espera_controle(nome="txtDados", texto=r"^IBOV \(D\) - ")
        s.aponta(*ponto(p, 0.45, 0.45))
        s.aponta(*ponto(p, 0.5, 0.5))
        s.xdotool("click", 3)
        compra = s.espera_controle(nome="mnuClick0", classe="QAction")
        assert re.search(r"^Comprar - Preço: [\d.]+,\d\d \(Lote: ", compra.texto), compra.texto
        assert "Preço: 0,00 " not in compra.texto, compra.texto
        s.tecla("Escape")
        espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")
    with s.passo("um clique direito logo depois, sem mover o ponteiro, abre o menu de novo"):
        s.xdotool("click", 3)
        espera(lambda: s.procura(nome="a3"), 10, "o menu do gráfico outra vez")
        s.tecla("Escape")
        espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")
    with s.passo("MACD no gráfico auxiliar 1"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD")
        painel = s.espera_controle(nome="P2_0")
    with s.passo("linha de tendência pelo menu do painel: dois cliques no painel"):
        s.aponta(*ponto(painel, 0.4, 0.4))
        s.aponta(*ponto(painel, 0.45, 0.5))
        s.xdotool("click", 3)
        espera(lambda: s.procura(nome="a3"), 10, "o menu do painel")
        assert not s.procura(nome="mnuClick0", classe="QAction"), "o menu do painel não oferece ordens"
        s.tecla("l")
        espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")
        s.aponta(*ponto(painel, 0.2, 0.3))
        s.xdotool("click", 1)
        s.aponta(*ponto(painel, 0.4, 0.5))
        s.aponta(*ponto(painel, 0.6, 0.7))
        s.xdotool("click", 1)
        linhas = espera(lambda: registros_do_painel(s), 10, "a linha guardada para o painel")
        assert len(linhas) == 1 and re.search(r"\*1#\d+$", linhas[0]), linhas
    with s.passo("depois de reiniciar, a linha continua no painel"):
        fecha_programa(s, janela)
        janela = abre_offline(s)
        painel = s.espera_controle(nome="P2_0")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD")
        assert registros_do_painel(s) == linhas
