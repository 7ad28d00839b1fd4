"""The crosshair over an auxiliary pane, with real mouse events: MACD opened
from the Estudos menu in the first pane, "Cursor" on, the pointer over the
pane shows the study's value at its height in the pane, the readout of the
bar under it, and the box follows the pointer; back over the price pane the
box goes."""
import re

from quorvex_e2e import abre_offline, escolhe_menu, espera


def aceita_perguntas(s, painel):
    """Confirms the proposed periods until the study is stored for the pane."""
    def gravado():
        if (s.config(f"P2({painel})", "1-1") or "").startswith("MACD{["):
            return True
        if s.procura(classe="QLineEdit", titulo="^Variável"):
            s.tecla("Return")
        return False
    espera(gravado, 30, f"MACD gravado no painel {painel}")


def cenario(s):
    with s.passo("gráfico do IBOV com o MACD no gráfico auxiliar 1"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD")
        p = s.espera_controle(nome="P")
        painel = s.espera_controle(nome="P2_0")
    with s.passo('"Cursor": o valor do estudo e a leitura da barra sobre o painel'):
        s.clica(nome="chkCursor")
        s.aponta(p.x + p.largura // 2, p.y + p.altura // 2)
        valores = set()
        for fy in (0.3, 0.7):
            s.aponta(painel.x + painel.largura // 3, painel.y + int(painel.altura * fy))
            caixa = espera(lambda: [c for c in s.procura(nome="txtDadoV")
                                    if re.fullmatch(r"-?[\d.]+,\d\d", c.texto) and c.texto not in valores],
                           10, "o valor do estudo na altura do ponteiro")[0]
            valores.add(caixa.texto)
            assert painel.y <= caixa.y < painel.y + painel.altura, "a caixa do valor fica no painel"
            espera(lambda: [c for c in s.procura(nome="txtDados") if c.texto.startswith("IBOV (D) - ")], 10,
                   "a leitura da barra")
    with s.passo("de volta ao gráfico de preços, a caixa some"):
        s.aponta(p.x + p.largura // 2, p.y + p.altura // 2)
        espera(lambda: not s.procura(nome="txtDadoV"), 10, "a caixa do valor sumir")
