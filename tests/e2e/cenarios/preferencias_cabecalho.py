"""The header's choices do what they say and come back at the next start:
"Linhas de Grade" takes the grid off the chart, "Barra" draws bars, the
volume box names the volume drawn, "Buscar Histórico Máximo" stays ticked and
the pane layout "2 Graf Horizontal" stays; a symbol typed into "Ativo" but
never opened does not stay in the box."""
import types

from quorvex_e2e import abre_offline, espera, fecha_programa

GRADE = "#E0E0E0"  # the grid lines of the price pane


def grade(s, nome):
    """Grid pixels of the price pane below its header line (the header's
    anti-aliased text has a few pixels of the grid's grey), in its left
    quarter: the watermarks in the middle of the pane share the grid's grey."""
    painel = s.espera_controle(nome="P", no_lugar=True)
    quarto = types.SimpleNamespace(x=painel.x, y=painel.y, largura=painel.largura // 4, altura=painel.altura)
    return s.pixels_da_cor(s.captura(nome), quarto, GRADE, 0.04, 1.0)


def escolhe(s, nome, teclas, texto):
    s.clica(nome=nome)
    s.tecla(*teclas, "Return")
    s.espera_controle(nome=nome, texto=f"^{texto}$")


def cenario(s):
    # The colours looked for are those of the white chart background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV: grade, candles e o volume em R$"):
        janela = abre_offline(s)
        s.espera_controle(nome="cboVolume", texto=r"^R\$$")
        s.espera_controle(nome="chkLG", marcado=True)
        s.espera_controle(nome="optGraf1", marcado=True)
        espera(lambda: grade(s, "com-grade") > 100, 10, "as linhas de grade")
    with s.passo("Linhas de Grade desmarcada: a grade some do gráfico"):
        s.clica(nome="chkLG")
        s.espera_controle(nome="chkLG", marcado=False)
        espera(lambda: grade(s, "sem-grade") == 0, 10, "o gráfico sem grade")
    with s.passo("Barra desenha outro gráfico"):
        antes = s.captura_janela(janela, "candles")
        s.clica(nome="optGraf0")
        s.espera_controle(nome="optGraf0", marcado=True)
        s.espera_mudanca(janela, antes, "barras")
    with s.passo("o volume em Negócios"):
        antes = s.captura_janela(janela, "volume-rs")
        escolhe(s, "cboVolume", ["Home"], "Negócios")
        s.espera_mudanca(janela, antes, "volume-negocios")
    with s.passo("Buscar Histórico Máximo marcada"):
        s.clica(nome="chkMegaHist")
        s.espera_controle(nome="chkMegaHist", marcado=True)
        s.espera_janela(r"^IBOV \(D\) - ", 15)
    with s.passo("2 Graf Horizontal"):
        escolhe(s, "cboGraf2z", ["2"], "2 Graf Horizontal")
        s.espera_controle(nome="P2_1")
    with s.passo("um símbolo digitado sem Enter não fica na caixa Ativo"):
        s.ativa(janela)
        s.clica(s.espera_controle(nome="txtTicker"))
        s.espera_foco(nome="txtTicker")
        s.tecla("End", "shift+Home")
        s.digita("XYZ9")
        s.espera_controle(nome="txtTicker", texto="^XYZ9$")
        s.clica(nome="P")
        s.espera_controle(nome="txtTicker", texto="^IBOV$")
        assert s.janelas(r"^IBOV \(D\) - "), s.titulos()
    with s.passo("fechado e aberto de novo: as escolhas voltam"):
        fecha_programa(s, janela)
        janela = abre_offline(s, pelo_comando=False)
        for nome, marcado in (("optGraf0", True), ("chkMegaHist", True), ("chkLG", False)):
            s.espera_controle(nome=nome, marcado=marcado)
        s.espera_controle(nome="cboVolume", texto="^Negócios$")
        s.espera_controle(nome="cboGraf2z", texto="^2 Graf Horizontal$")
        s.espera_controle(nome="P2_0")
        s.espera_controle(nome="P2_1")
        espera(lambda: grade(s, "reaberto") == 0, 10, "o gráfico sem grade")
