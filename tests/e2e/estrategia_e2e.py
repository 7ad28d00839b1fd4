"""Steps the strategy scenarios share: the strategy window's title, a click
on the box of one of its check boxes or option buttons, the Parabolic SAR
put on the chart from the Estudos menu, the custom study of two averages
crossing put on the prices, a list search of two demo
symbols up to its report, and the strategy's legend on the price pane."""
from paineis_e2e import grava_estudo_pers
from quorvex_e2e import escolhe_menu, espera

TITULO = "^Aplicar Estratégia / Robô$"
RELATORIO = "^Estratégia para um conjunto de ativos$"
AMARELO_LEGENDA = "#FFFFE0"  # the strategy legend's bands
# Two simple averages of the close, 9 and 21 bars: buy while the short one is
# above the long one, sell while it is below.
CRUZAMENTO = ("@Graf@P@@Var1@9@@Var2@21@"
              "@Linha1@:Linha:Curta:Tipo:0_9_0:Func:MMS[Fe_A; Var1]:Cor:Azul:Estilo:0:Espessura:1@"
              "@Linha2@:Linha:Longa:Tipo:0_21_0:Func:MMS[Fe_A; Var2]:Cor:Roxo:Estilo:0:Espessura:1@"
              "@Compra1@Linha 1_> (Maior)_Linha 2_@@Venda1@Linha 1_< (Menor)_Linha 2_@")


def grava_cruzamento(s):
    """The two-average custom study "Cruzamento" in the program's study folder."""
    grava_estudo_pers(s, "Cruzamento", CRUZAMENTO)


def cruzamento_nos_precos(s, janela):
    """Estudos > the custom study "Cruzamento" on the price pane, its
    questions answered with the proposed values, until it is stored."""
    escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")

    def gravado():
        if (s.config("P2(3)", "1-1") or "").startswith(": Cruzamento{[9_21"):
            return True
        if s.procura(classe="QLineEdit", na_tela=True):
            s.tecla("Return")
        return False
    espera(gravado, 30, "o estudo gravado para o painel de preços")


def marca(s, nome):
    """A click on the box of a check box or option button of the strategy
    window (a click beside its caption, where the control is wider than its
    text, takes nothing)."""
    c = espera(lambda: [c for c in s.procura(nome=nome, titulo=TITULO, no_lugar=True) if c.habilitado], 15,
               f"{nome} habilitado")[0]
    s.aponta(c.x + 8, c.y + c.altura // 2)
    s.xdotool("click", 1)


def liga(s, nome):
    """Ticks the box unless the window opened with it ticked (the chart's
    first pane study starts ticked on both sides), and waits until it is
    (clicking again where the window manager took the click)."""
    s.marca_caixa(nome=nome, titulo=TITULO)


def escreve_lista(s, *simbolos):
    """Lista de Ativos: the list emptied and the symbols typed, one a line."""
    s.clica(nome="lblForm3", titulo=TITULO)
    s.clica(nome="rtbS", titulo=TITULO)
    s.espera_foco(nome="rtbS")
    s.tecla("ctrl+a")
    for i, simbolo in enumerate(simbolos):
        if i:
            s.tecla("Return")
        s.digita(simbolo)


def procura(s, historico="^Não$"):
    """Procurar, answering the offer to switch "Buscar Histórico Máximo" on
    (made while it is off)."""
    s.clica(nome="cmdBusca", titulo=TITULO)
    s.espera_janela("^Histórico Máximo Desligado$", 30)
    s.espera_controle(titulo="^Histórico Máximo Desligado$", texto="Deseja ativar o flag")
    s.responde_caixa(historico, "^Histórico Máximo Desligado$")


def procura_com_sucesso(s):
    """Procurar, until the success message, answered."""
    procura(s)
    s.espera_janela("^Sucesso$", 60)
    s.espera_controle(titulo="^Sucesso$", texto="^Procura concluída. Os ativos que se enquadraram na")
    s.responde_caixa("^OK$", "^Sucesso$")


def liga_sar(s, janela):
    """Estudos > Parabólico SAR, its questions answered with the proposed
    values, until the chart shows it."""
    antes = s.captura_janela(janela, "antes")
    escolhe_menu(s, janela, 4, "mnuEstudos9")

    def no_grafico():
        if s.procura(classe="QLineEdit", titulo=r"^(?!IBOV \()"):
            s.tecla("Return")
            return False
        return s.pixels_diferentes(antes, s.captura_janela(janela, "sar")) > 200
    espera(no_grafico, 30, "o SAR no gráfico")


def legenda(s, nome, titulo=None):
    """A screenshot and its light-yellow pixels (the strategy's legend) in
    the top fifth of the price pane (of the window whose title matches
    `titulo`, when given)."""
    png = s.captura(nome)
    criterios = {"titulo": titulo} if titulo else {}
    return png, s.pixels_da_cor(png, s.espera_controle(nome="P", **criterios), AMARELO_LEGENDA, 0.0, 0.2)
