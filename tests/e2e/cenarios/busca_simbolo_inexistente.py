"""A list search whose second line names a symbol the demo data does not
hold: after twelve tries to open it "Ocorreu um erro no processamento.",
tarimba55 told to close while the message waits, then "Operação
abortada."; no report, the window closed and the chart back on IBOV with its
controls on."""
from estrategia_e2e import TITULO, escreve_lista, procura
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, espera, escolhe_menu


def cenario(s):
    with s.passo("IBOV com MACD e a lista PETR4, XXXX9"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        escreve_lista(s, "petr4", "xxxx9")
    with s.passo("Procurar: o erro, o tarimba55 fechado, Operação abortada"):
        procura(s)
        s.espera_janela("^Erro$", 60)
        s.espera_controle(titulo="^Erro$", texto="^Ocorreu um erro no processamento.$")
        s.espera_sem_janela("Tarimbação de Estudos", 15)
        s.responde_caixa("^OK$", "^Erro$")
        s.espera_janela("^Advertência$", 15)
        s.espera_controle(titulo="^Advertência$", texto="^Operação abortada.$")
        s.responde_caixa("^OK$", "^Advertência$")
    with s.passo("nenhum relatório; o gráfico de volta ao IBOV"):
        s.espera_sem_janela(TITULO)
        assert not s.janelas("^Estratégia para um conjunto de ativos$"), "relatório de uma procura abortada"
        espera(lambda: [c for c in s.procura(nome="txtTicker") if c.habilitado and c.texto == "IBOV"], 15,
               "a caixa do ativo de volta, com IBOV")
        s.espera_janela(r"^IBOV \(D\) - ", 15)
