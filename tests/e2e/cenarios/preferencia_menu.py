"""A switch of the maintenance menu, chosen with the mouse, is stored and
comes back checked after the program is closed and started again."""
from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera, fecha_programa

MANUTENCAO = 7


def marcado(s, janela):
    abre_menu(s, janela, MANUTENCAO)
    item = s.espera_controle(nome="mnuDireitaEsquerda", classe="QAction")
    s.tecla("Escape")
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    return item.marcado


def cenario(s):
    with s.passo("gráfico OFF - LINE, a opção desligada"):
        janela = abre_offline(s)
        assert marcado(s, janela) is not True
    with s.passo("Manutenção > mover o gráfico de 1 em 1 barra"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuDireitaEsquerda")
        espera(lambda: s.config("Pref", "DireitaEsquerda") == "off", 10, "a opção gravada")
        assert marcado(s, janela) is True
    with s.passo("fechado e aberto de novo, a opção continua marcada"):
        fecha_programa(s, janela)
        janela = abre_offline(s, pelo_comando=False)
        assert s.config("Pref", "DireitaEsquerda") == "off"
        assert marcado(s, janela) is True
    with s.passo("fechar"):
        fecha_programa(s, janela)
