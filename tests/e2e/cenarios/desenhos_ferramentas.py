"""The two-click drawing tools on the IBOV chart with the magnet on: a
Fibonacci chosen after a trend line was begun and abandoned takes its two
points from its own clicks; a Fibonacci whose second click lands on the end
of a line places its point there and leaves the line alone; press, drag and
release with the trend-line tool shows the rubber band from the pressed
point on and places the second point only at the next click."""
from desenhos_e2e import abre_grafico, alca_perto, clica_em, escolhe_no_menu, ponto, registros
from quorvex_e2e import espera, fecha_programa


def posicoes(registro):
    """The bar positions of a record's two points ("00DIÁ.200,5@...|260,6@...")."""
    a, _, b = registro.partition("|")
    numero = lambda t: float(t.split("@")[0].replace(",", "."))
    return numero(a.split(".", 1)[1]), numero(b)


def ponta_b(registro):
    """Date and price of a record's second point."""
    b = registro.partition("|")[2]
    data, _, preco = b.split("@", 1)[1].partition("_")
    return data, preco.split("*")[0]


def fecha_menu(s, p):
    """Opens the chart's right-button menu and closes it with Esc: every
    click before it has been handled when the menu shows."""
    clica_em(s, p, 0.5, 0.5, botao=3)
    espera(lambda: s.procura(nome="a3"), 10, "o menu do gráfico")
    s.tecla("Escape")
    espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")  # white background: grey lines and handles
    s.grava_config("Pref", "Mag", "True")           # "Ativar Linhas Magnéticas"
    janela, p = abre_grafico(s)
    with s.passo("linha de tendência começada e abandonada; Fibonacci com os seus dois cliques"):
        escolhe_no_menu(s, p, "l")
        clica_em(s, p, 0.15, 0.3)
        s.aponta(*ponto(p, 0.25, 0.5))
        escolhe_no_menu(s, p, "f", ("mnuTracarFibo", "f"))
        clica_em(s, p, 0.4, 0.25)
        s.aponta(*ponto(p, 0.5, 0.5))
        clica_em(s, p, 0.6, 0.7)
        espera(lambda: registros(s, "Objetos-Fibo"), 10, "o Fibonacci guardado")
        fibos = registros(s, "Objetos-Fibo")
        assert len(fibos) == 1, fibos
        a, b = posicoes(fibos[0])
        # 0.2 of the pane's width over 200 bars is about 40 bars; from the
        # chart's left edge it would be twice that.
        assert 25 < b - a < 60, (a, b, fibos)
        assert not registros(s, "Objetos-Retas"), registros(s, "Objetos-Retas")
        s.captura("fibonacci-depois-da-linha")
    with s.passo("Fibonacci com o segundo clique na ponta de uma linha"):
        escolhe_no_menu(s, p, "l")
        clica_em(s, p, 0.1, 0.2)
        s.aponta(*ponto(p, 0.2, 0.5))
        clica_em(s, p, 0.25, 0.55)
        espera(lambda: registros(s, "Objetos-Retas"), 10, "a linha guardada")
        escolhe_no_menu(s, p, "l")  # unticked again
        linha = registros(s, "Objetos-Retas")[0]
        x, y = ponto(p, 0.25, 0.55)
        # The magnet takes the end to an extreme of the bar under the click,
        # which can lie anywhere up or down the pane: the demo bars follow
        # the date.
        alca = espera(lambda: alca_perto(s, s.captura("linha"), x, y, raio=20, altura=p.altura),
                      10, "a alça da ponta da linha", intervalo=0.5)
        escolhe_no_menu(s, p, "f", ("mnuTracarFibo", "f"))
        clica_em(s, p, 0.3, 0.15)
        s.aponta(alca[0] + 20, alca[1])
        s.aponta(*alca)
        s.xdotool("click", 1)
        espera(lambda: len(registros(s, "Objetos-Fibo")) == 2, 10, "o segundo Fibonacci guardado")
        fibo = registros(s, "Objetos-Fibo")[1]
        assert ponta_b(fibo) == ponta_b(linha), (fibo, linha)
        # A picked-up handle would take the line to the next click.
        clica_em(s, p, 0.45, 0.8)
        fecha_menu(s, p)
        assert registros(s, "Objetos-Retas") == [linha], registros(s, "Objetos-Retas")
        s.captura("fibonacci-na-ponta-da-linha")
    with s.passo("apertar, arrastar e soltar: o elástico segue o ponteiro; o clique seguinte fixa a linha"):
        escolhe_no_menu(s, p, "l")
        s.aponta(*ponto(p, 0.55, 0.2))
        antes = s.captura("antes-de-arrastar")
        s.xdotool("mousedown", 1)
        for k in range(1, 6):
            s.aponta(*ponto(p, 0.55 + 0.04 * k, 0.2 + 0.1 * k))
        espera(lambda: s.pixels_diferentes(antes, s.captura("arrastando")) > 150, 10, "o elástico na tela",
               intervalo=0.5)
        s.xdotool("mouseup", 1)
        s.aponta(*ponto(p, 0.8, 0.6))
        espera(lambda: s.pixels_diferentes(antes, s.captura("depois-de-soltar")) > 150, 10,
               "o elástico depois de soltar", intervalo=0.5)
        fecha_menu(s, p)
        assert len(registros(s, "Objetos-Retas")) == 1, "soltar o botão fixou uma linha"
        clica_em(s, p, 0.8, 0.6)
        espera(lambda: len(registros(s, "Objetos-Retas")) == 2, 10, "a linha guardada")
        a, b = posicoes(registros(s, "Objetos-Retas")[1])
        assert 40 < b - a < 80, (a, b)  # from the pressed point (0.55) to the click (0.8)
        s.captura("linha-arrastada")
    with s.passo("fechar"):
        fecha_programa(s, janela)
