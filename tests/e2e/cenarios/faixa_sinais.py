"""The coloured bands behind the signals of an auxiliary pane, with real X
input: MACD opened from the Estudos menu on the demo chart shows green bands
behind its buy bars and red ones behind its sell bars (the dark scheme's
colours, as a fresh settings store starts); Manutenção > Cores de Fundo >
"Marcar cores de fundo nos Estudos" switched off takes them away and stores
"False"; switched on again they come back and "True" is stored."""
from quorvex_e2e import FalhaCenario, abre_menu, abre_offline, escolhe_menu, espera, fecha_programa

MANUTENCAO = 7
VERDE, VERMELHO = "#006600", "#660000"


def aceita_perguntas(s, painel):
    """Confirms the proposed periods until the study is stored for the pane."""
    def gravado():
        if (s.config(f"P2({painel})", "1-1") or "").startswith("MACD{["):
            return True
        if s.procura(classe="QLineEdit", titulo="^Variável"):
            s.tecla("Return")
        return False
    espera(gravado, 30, f"MACD gravado no painel {painel}")


def marcado(s, janela):
    """The switch's check mark as the open menu shows it."""
    abre_menu(s, janela, MANUTENCAO)
    s.clica(s.espera_controle(nome="mnuGerCorFundo", classe="QAction"))
    item = s.espera_controle(nome="mnuFundoVerdeVermelho", classe="QAction")
    s.tecla("Escape", "Escape")
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    return item.marcado


def cores_do_painel(s, nome):
    """Green and red pixels in the first pane's plot area on a capture."""
    painel = s.espera_controle(nome="P2_0")
    png = s.captura(nome)
    return s.pixels_da_cor(png, painel, VERDE, 0.1, 0.95), s.pixels_da_cor(png, painel, VERMELHO, 0.1, 0.95)


def espera_cores(s, condicao, nome, descricao):
    ultimo = [None]

    def vistas():
        ultimo[0] = cores_do_painel(s, nome)
        return condicao(*ultimo[0])
    try:
        espera(vistas, 20, descricao, intervalo=0.5)
    except FalhaCenario:
        raise FalhaCenario(f"{descricao}: verde e vermelho vistos {ultimo[0]}")
    return ultimo[0]


def cenario(s):
    with s.passo("gráfico do IBOV com o MACD no gráfico auxiliar 1: faixas verdes e vermelhas"):
        janela = abre_offline(s)
        s.ativa(janela)
        assert marcado(s, janela) is True
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD")
        espera_cores(s, lambda v, r: v > 200 and r > 200, "faixas-macd", "as faixas no painel do MACD")
    with s.passo("Cores de Fundo > marcar cores de fundo nos Estudos: desligado, as faixas somem"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuGerCorFundo", "mnuFundoVerdeVermelho")
        espera(lambda: s.config("Pref", "CorFundoIndicador1-1") == "False", 10, "a opção gravada")
        espera_cores(s, lambda v, r: v == 0 and r == 0, "sem-faixas-macd", "as faixas sumirem")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD")
        assert marcado(s, janela) is not True
    with s.passo("ligado de novo: as faixas voltam"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuGerCorFundo", "mnuFundoVerdeVermelho")
        espera(lambda: s.config("Pref", "CorFundoIndicador1-1") == "True", 10, "a opção gravada")
        espera_cores(s, lambda v, r: v > 200 and r > 200, "faixas-de-volta", "as faixas voltarem")
    with s.passo("fechar"):
        fecha_programa(s, janela)
