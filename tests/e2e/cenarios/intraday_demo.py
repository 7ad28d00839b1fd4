"""Intraday charts off-line: the demo data holds three weeks of intraday
history of its symbols, so a 15-minute chart of PETR4 opens from the I
button, and the interval box gives the 60, 5 and 1-minute charts of the
same days."""
from quorvex_e2e import abre_offline, abre_simbolo, substitui_texto

# Interval typed, bars of 15 sessions of 10:00 to 16:59.
INTERVALOS = [("60", 15 * 7), ("5", 15 * 84), ("1", 15 * 420)]


def cenario(s):
    with s.passo("gráfico diário da PETR4"):
        janela = abre_offline(s)
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        antes = s.captura_janela(janela, "diario")
    with s.passo("botão I: 15 minutos, dez barras por hora de três semanas"):
        s.clica(nome="optPeriodo3")
        s.espera_janela(r"^PETR4 \(15\) - ", 20)
        s.espera_controle(nome="cboPeriodo", texto="^Intraday$")
        s.espera_controle(nome="lblStatus", texto=r"^PETR4  \d\d/\d\d/\d\d 16:45  Fech .* \(420 barras\)$", tempo=15)
        antes = s.espera_mudanca(janela, antes, "intraday-15")
    for intervalo, barras in INTERVALOS:
        with s.passo(f"intervalo de {intervalo} minutos"):
            substitui_texto(s, janela, "cboIntra", intervalo)
            s.espera_janela(rf"^PETR4 \({intervalo}\) - ", 20)
            s.espera_controle(nome="lblStatus", texto=rf"\({barras} barras\)$", tempo=15)
            antes = s.espera_mudanca(janela, antes, f"intraday-{intervalo}")
