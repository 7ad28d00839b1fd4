"""The header line above the price pane follows the chart: after the
"Cursor" box was on and off again, typing PETR4 shows PETR4's last bar, and
the monthly chart says "(M)", never the daily symbol's or period's line."""
from quorvex_e2e import abre_offline, abre_simbolo, espera


def cabecalho(s):
    c = s.procura(nome="txtDados", na_tela=True)
    return c[0].texto if c else ""


def cenario(s):
    with s.passo("gráfico do IBOV com o Cursor ligado e desligado"):
        janela = abre_offline(s)
        s.ativa(janela)
        espera(lambda: cabecalho(s).startswith("IBOV (D) - "), 15, "o cabeçalho do IBOV")
        p = s.espera_controle(nome="P")
        s.clica(nome="chkCursor")
        s.aponta(p.x + p.largura // 3, p.y + p.altura // 2)
        s.aponta(p.x + p.largura // 2, p.y + p.altura // 2)
        s.clica(nome="chkCursor")
        espera(lambda: cabecalho(s).startswith("IBOV (D) - "), 10, "a leitura da última barra do IBOV")
    with s.passo("PETR4 digitado em Ativo: o cabeçalho é o do PETR4"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        espera(lambda: cabecalho(s).startswith("PETR4 (D) - "), 10, "o cabeçalho do PETR4")
        s.captura_janela(janela, "petr4-diario")
    with s.passo("botão M: o cabeçalho diz (M)"):
        s.clica(nome="optPeriodo2")
        s.espera_janela(r"^PETR4 \(M\) - ", 20)
        espera(lambda: cabecalho(s).startswith("PETR4 (M) - "), 10, "o cabeçalho mensal")
        s.captura_janela(janela, "petr4-mensal")
    with s.passo("de volta ao diário com o Cursor ligado e fora do gráfico"):
        s.clica(nome="chkCursor")
        s.clica(nome="optPeriodo0")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        espera(lambda: cabecalho(s).startswith("PETR4 (D) - "), 10, "o cabeçalho diário")
