"""Zoom with "+" and "-" and the view moved with Shift+arrows, on the chart
that has the keyboard focus."""
from quorvex_e2e import abre_offline, espera


def dias(s):
    c = s.procura(nome="txtDias")
    return int(c[0].texto) if c and c[0].texto.isdigit() else None


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        inicial = espera(lambda: dias(s), 10, "zoom em Zoom")
        antes = s.captura_janela(janela, "inicial")
    with s.passo('"+" aproxima: menos barras'):
        s.tecla("plus")
        espera(lambda: (dias(s) or inicial) < inicial, 10, "Zoom diminuir")
        antes = s.espera_mudanca(janela, antes, "mais")
    with s.passo('"-" afasta: mais barras'):
        menor = dias(s)
        s.tecla("minus", "minus")
        espera(lambda: (dias(s) or 0) > menor, 10, "Zoom aumentar")
        antes = s.espera_mudanca(janela, antes, "menos")
    with s.passo("Shift+Esquerda recua a vista e Shift+Direita volta"):
        s.tecla("shift+Left", "shift+Left")
        recuada = s.espera_mudanca(janela, antes, "esquerda")
        s.tecla("shift+Right", "shift+Right", "shift+Right")
        s.espera_mudanca(janela, recuada, "direita")
