"""Steps the strategy scenarios share: the strategy window's title, a click
on the box of one of its check boxes or option buttons, and the Parabolic
SAR put on the chart from the Estudos menu."""
from quorvex_e2e import escolhe_menu, espera

TITULO = "^Aplicar Estratégia / Robô$"


def marca(s, nome):
    """A click on the box of a check box or option button of the strategy
    window (a click beside its caption, where the control is wider than its
    text, takes nothing)."""
    c = espera(lambda: [c for c in s.procura(nome=nome, titulo=TITULO, no_lugar=True) if c.habilitado], 15,
               f"{nome} habilitado")[0]
    s.aponta(c.x + 8, c.y + c.altura // 2)
    s.xdotool("click", 1)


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
