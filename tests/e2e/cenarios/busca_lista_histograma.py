"""A list search on the MACD histogram's own strategy: the histogram in the
first auxiliary pane marks the buys and the sells in the strategy window,
the list holds PETR4 and VALE3, and "&Procurar" runs the histogram's
divergences, with the histogram's attenuator ticked, over each of them. The search ends with its success message and the report
"Estratégia para um conjunto de ativos" with a row, with its trades, for
each symbol the divergences signal on, and the TOTAL row."""
import os
import shutil

from corridas_e2e import linhas_relatorio
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga as marca, procura_com_sucesso
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu


def cenario(s):
    with s.passo("gráfico do IBOV com o histograma MACD no gráfico auxiliar 1"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuHisto")
        aceita_perguntas(s, "Histograma MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^Histograma MACD \(12,26,9\)$")
    with s.passo("a janela de estratégia: o histograma marca a compra e a venda, atenuado em 0"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        marca(s, "chkCEst0")
        marca(s, "chkVEst0")
        marca(s, "chkAtenue")
        s.espera_controle(nome="txtAtenue", titulo=TITULO, texto="^0$")
    with s.passo("Lista de Ativos: dois símbolos da demonstração"):
        escreve_lista(s, "petr4", "vale3")
        s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
    with s.passo("Procurar: a procura do histograma termina com a mensagem de sucesso"):
        procura_com_sucesso(s)
    with s.passo("o relatório: as linhas dos ativos com sinais, com operações, e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        linhas = linhas_relatorio(lista)
        # A symbol the divergences never signal on gets no row.
        papeis = [l[0] for l in linhas]
        assert papeis[-1] == "TOTAL" and papeis[:-1] == [p for p in ("PETR4.D", "VALE3.D") if p in papeis], lista.texto
        assert any(int(l[1]) > 0 for l in linhas[:-1]), lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio_busca_histograma")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(relatorio, os.path.join(capturas, "corrida_busca_histograma_relatorio.png"))
