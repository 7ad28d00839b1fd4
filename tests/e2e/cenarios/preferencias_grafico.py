"""The chart's preferences chosen from the Manutenção menu with the mouse:
the default number of bars asked and applied to the zoom box, the candle
shadows' colour switched off, a news colour chosen; all stored, and the
switch and the zoom come back after the program starts again."""
from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera, fecha_programa

MANUTENCAO = 7


def marcado(s, janela, *caminho):
    """The check mark of the last item of the path, as the open menu shows it."""
    abre_menu(s, janela, MANUTENCAO)
    for nome in caminho[:-1]:
        s.clica(s.espera_controle(nome=nome, classe="QAction"))
    item = s.espera_controle(nome=caminho[-1], classe="QAction")
    s.tecla(*["Escape"] * len(caminho))
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    return item.marcado


def cenario(s):
    with s.passo("gráfico do IBOV; as sombras na cor dos candles, de início"):
        janela = abre_offline(s)
        assert marcado(s, janela, "mnuGerCorFundo", "mnuCorSombra") is True
    with s.passo("Manutenção > Gráficos > número de barras padrão: 120"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuManutGraf", "mnuDias")
        caixa = s.espera_controle(classe="QLineEdit", titulo="^Número de dias padrão$")
        assert caixa.texto == "200", caixa
        s.captura("numero-de-barras")
        s.tecla("ctrl+a")
        s.digita("120")
        s.tecla("Return")
        s.espera_sem_janela("^Número de dias padrão$", 10)
        espera(lambda: s.config("Pref", "Dias") == "120", 10, "o número gravado")
        s.espera_controle(nome="txtDias", texto="^120$")
    with s.passo("Cores de Fundo > sombras na cor dos candles: desligado"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuGerCorFundo", "mnuCorSombra")
        espera(lambda: s.config("Pref", "CorSombra") == "False", 10, "a opção gravada")
        assert marcado(s, janela, "mnuGerCorFundo", "mnuCorSombra") is not True
    with s.passo("Cores das Notícias > fundo azul"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuCores", "mnuCoresMFN2", "mnuCorNews1")
        espera(lambda: s.config("Pref", "CorNot") == "1", 10, "a cor gravada")
    with s.passo("fechado e aberto de novo: a opção e o zoom continuam"):
        fecha_programa(s, janela)
        janela = abre_offline(s, pelo_comando=False)
        s.espera_controle(nome="txtDias", texto="^120$")
        assert marcado(s, janela, "mnuGerCorFundo", "mnuCorSombra") is not True
        assert marcado(s, janela, "mnuCores", "mnuCoresMFN2", "mnuCorNews1") is True
    with s.passo("fechar"):
        fecha_programa(s, janela)
