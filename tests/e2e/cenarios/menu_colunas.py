"""The long study menus in columns, driven with real X input: Estudos
shows its help list in a second column after a bar, and so do its trend
trackers' and oscillators' menus; the arrow keys move across the columns
and into a sub-menu, and the study chosen there appears on the chart."""
from quorvex_e2e import abre_menu, abre_offline, espera


def item(s, nome):
    return s.espera_controle(nome=nome, classe="QAction")


def lado_a_lado(s, esquerda, direita):
    """`direita` starts a column to the right of `esquerda`'s column, at
    its top."""
    a, b = item(s, esquerda), item(s, direita)
    assert b.x >= a.x + a.largura, f"{direita} em x={b.x}; {esquerda} termina em x={a.x + a.largura}"
    assert abs(a.y - b.y) <= 2, f"{esquerda} em y={a.y}, {direita} em y={b.y}"


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("Estudos: os estudos numa coluna, a ajuda na segunda"):
        abre_menu(s, janela, 4)
        lado_a_lado(s, "mnuEstudos0", "mnuAjudaEst0")
        # The last study stays in the first column.
        ultimo, ajuda = item(s, "mnuAlarmeMM"), item(s, "mnuAjudaEst0")
        assert ultimo.x < ajuda.x and ultimo.y > ajuda.y, (ultimo, ajuda)
        s.captura("estudos-em-colunas")
    with s.passo("Rastreadores de Tendência abre ao lado, também em colunas"):
        s.clica(item(s, "mnuEstudos14"))
        lado_a_lado(s, "mnuBBand", "mnuAjudaRT0")
        s.captura("rastreadores-em-colunas")
    with s.passo("Esc fecha só os Rastreadores; o menu Estudos fica"):
        s.tecla("Escape")
        espera(lambda: not s.procura(nome="mnuBBand", classe="QAction"), 10, "os Rastreadores fecharem")
        item(s, "mnuEstudos0")
    with s.passo("teclado: a letra abre Osciladores, as setas cruzam as colunas, Enter escolhe"):
        s.tecla("o")
        lado_a_lado(s, "mnuOsc0", "mnuAjudaOsc0")
        # Across to the help of "Estocástico Lento", down one, back left
        # to "Estocástico Rápido".
        s.tecla("Right", "Down", "Left")
        s.captura("osciladores-teclado")
        s.tecla("Return")
        espera(lambda: not s.procura(classe="QMenu"), 10, "os menus fecharem")
    with s.passo("o Estocástico Rápido aparece no gráfico auxiliar"):
        def gravado():
            if (s.config("P2(0)", "1-1") or "").startswith("Estocástico Rápido{["):
                return True
            # Its proposed values (periods, the overbought and oversold
            # lines) are confirmed as they stand.
            if s.procura(classe="QLineEdit", titulo="^(Variável|Reta de)"):
                s.tecla("Return")
            return False
        espera(gravado, 30, "o estudo gravado no gráfico auxiliar 1")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^ERL \(14\)")
        s.captura_janela(janela, "estocastico-rapido")
