"""A list search over demo symbols from the strategy window: MACD in the
first auxiliary pane marks the buys and the sells, the list holds PETR4,
VALE3 and ITUB4, and "&Procurar", with "Buscar Histórico Máximo" switched on
when it offers to, runs the strategy over each of them while the chart
stands hidden (the chart's own switch on, the chart data's download markers
dropped). The search ends with its success message (the
chart still hidden) and the report "Estratégia para um conjunto de ativos": one
row per symbol and the TOTAL row; the chart is back on IBOV, its controls
on again, and the button now reads "Salvar &Como". A click on "Operações"
sorts the table by it (the TOTAL row, without its key, first), a second
click the other way; a double click on a symbol's row opens it in the chart.
The report's Excel button writes the table, sorted as shown, to a
spreadsheet. The chart's cursor, on before the search, is off after it."""
import os
import shutil

from corridas_e2e import clica_cabecalho, duplo_clique_primeira_linha, linhas_relatorio
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga as marca, procura
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu, espera, digita_caminho


def cenario(s):
    with s.passo("gráfico do IBOV com MACD no gráfico auxiliar 1"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
    with s.passo("o cursor do gráfico ligado"):
        s.clica(nome="chkCursor")
        s.espera_controle(nome="chkCursor", marcado=True)
    with s.passo("a janela de estratégia: MACD marca a compra e a venda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        marca(s, "chkCEst0")
        marca(s, "chkVEst0")
    with s.passo("Lista de Ativos: três símbolos da demonstração"):
        escreve_lista(s, "petr4", "vale3", "itub4")
        s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
    with s.passo("Procurar: o Histórico Máximo ligado na pergunta; a procura termina com a mensagem de sucesso"):
        # A download marker of a symbol left by an earlier session: the
        # search drops the chart data's markers.
        s.grava_config("Graficos", "ABEV3-CORR2", "20240101")
        procura(s, "^Sim$")
        s.espera_janela("^Sucesso$", 60)
        s.espera_controle(titulo="^Sucesso$", texto="^Procura concluída. Os ativos que se enquadraram na")
        # The report loaded with the search and hid the chart behind it.
        assert not s.janelas(r" - Quorvex"), s.titulos()
        s.captura("sucesso")
        s.responde_caixa("^OK$", "^Sucesso$")
    with s.passo("o relatório: uma linha por ativo e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        linhas = lista.texto.split(" | ")
        assert [l.split(";")[0] for l in linhas] == ["PETR4.D", "VALE3.D", "ITUB4.D", "TOTAL"], lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio_busca")
    with s.passo("o gráfico volta ao IBOV com os controles ligados"):
        s.espera_janela(r"^IBOV \(D\) - ", 15)
        espera(lambda: [c for c in s.procura(nome="txtTicker") if c.habilitado and c.texto == "IBOV"], 15,
               "a caixa do ativo de volta, com IBOV")
        espera(lambda: [c for c in s.procura(nome="txtDias") if c.habilitado], 15, "o zoom habilitado")
        s.espera_sem_janela(TITULO)
        # The run's back-tests handed their results over: the cursor is off.
        s.espera_controle(nome="chkCursor", marcado=False)
        # The switch accepted before the search is the chart's own.
        s.espera_controle(nome="chkMegaHist", marcado=True)
        assert s.config("Graficos", "ABEV3-CORR2") is None, "o marcador de download apagado pela procura"
    with s.passo("o relatório ordenado por Operações, de novo ao contrário; o duplo clique abre o ativo"):
        s.ativa(int(lista.janela))
        clica_cabecalho(s, RELATORIO, 1)
        espera(lambda: linhas_relatorio(s.espera_controle(nome="lvwConj", titulo=RELATORIO))[0][0] == "TOTAL", 10,
               "o TOTAL primeiro")
        operacoes = [int(l[1]) for l in linhas_relatorio(s.espera_controle(nome="lvwConj", titulo=RELATORIO))[1:]]
        assert operacoes == sorted(operacoes), operacoes
        clica_cabecalho(s, RELATORIO, 1)
        espera(lambda: linhas_relatorio(s.espera_controle(nome="lvwConj", titulo=RELATORIO))[-1][0] == "TOTAL", 10,
               "o TOTAL por último")
        primeira = linhas_relatorio(s.espera_controle(nome="lvwConj", titulo=RELATORIO))[0][0]
        ordenado = s.captura_janela(int(lista.janela), "relatorio_busca_ordenado")
        duplo_clique_primeira_linha(s, RELATORIO)
        simbolo = primeira.split(".")[0]
        s.espera_janela(rf"^{simbolo} \(D\) - ", 20)
    with s.passo("o botão do Excel grava a tabela na ordem mostrada"):
        exportada = os.path.join(s.home, "Arquivos", "Planilhas", "relatorio.xls")
        s.ativa(int(lista.janela))
        s.clica(nome="cmdExcel", titulo=RELATORIO)
        digita_caminho(s, "Salvar", exportada)
        espera(lambda: os.path.exists(exportada) and os.path.getsize(exportada) > 100, 15, "a planilha gravada")
        with open(exportada, "rb") as f:
            dados = f.read()
        assert dados[:2] == b"\x09\x00", "a planilha começa pelo registro de início"
        assert primeira.encode() in dados and b"TOTAL" in dados, "as linhas do relatório na planilha"
        # The strategy's short description as the search found it: each
        # side's study with its parameters in use.
        for lado in (b"Comprados: MACD(12,26,9)", b"Vendidos: MACD(12,26,9)"):
            assert lado in dados, (lado, [l for l in dados.split(b"\x00") if b"dos:" in l])
        s.ativa(janela)
    with s.passo("Exportar Resultados: a planilha das operações em lugar da mensagem e do relatório"):
        planilha = os.path.join(s.home, "Arquivos", "Planilhas", "busca.xls")
        os.makedirs(os.path.dirname(planilha), exist_ok=True)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm4", titulo=TITULO)
        marca(s, "chkExcel")
        s.clica(nome="lblForm3", titulo=TITULO)
        s.clica(nome="rtbS", titulo=TITULO)
        s.espera_foco(nome="rtbS")
        s.tecla("ctrl+a")
        s.digita("petr4")
        s.clica(nome="cmdBusca", titulo=TITULO)
        digita_caminho(s, "Salvar", planilha)
        espera(lambda: os.path.exists(planilha) and os.path.getsize(planilha) > 100, 15, "a planilha gravada")
        with open(planilha, "rb") as f:
            assert f.read(2) == b"\x09\x00", "a planilha começa pelo registro de início"
        s.espera_sem_janela(TITULO)
        assert not s.janelas("^Sucesso$"), "a exportação toma o lugar da mensagem"
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(relatorio, os.path.join(capturas, "corrida_busca_relatorio.png"))
        shutil.copy(ordenado, os.path.join(capturas, "corrida_busca_relatorio_ordenado.png"))
