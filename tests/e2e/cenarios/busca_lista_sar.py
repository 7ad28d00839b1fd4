"""A list search on a price-pane study: the Parabolic SAR switched on from
the Estudos menu marks the buys and the sells in the strategy window, the
list holds PETR4 and VALE3, and "&Procurar" runs the SAR strategy over each
of them. The search ends with its success message and the report
"Estratégia para um conjunto de ativos" with one row per symbol, each with
its trades, and the TOTAL row."""
import os
import shutil

from corridas_e2e import linhas_relatorio
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga as marca, liga_sar, procura_com_sucesso
from quorvex_e2e import abre_offline, escolhe_menu


def cenario(s):
    with s.passo("gráfico do IBOV com o Parabólico SAR"):
        janela = abre_offline(s)
        s.ativa(janela)
        liga_sar(s, janela)
    with s.passo("a janela de estratégia: o SAR marca a compra e a venda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
        marca(s, "chkCEst3")
        marca(s, "chkVEst3")
    with s.passo("Lista de Ativos: dois símbolos da demonstração"):
        escreve_lista(s, "petr4", "vale3")
        s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
    with s.passo("Procurar: a procura do SAR termina com a mensagem de sucesso"):
        procura_com_sucesso(s)
    with s.passo("o relatório: uma linha por ativo, com operações, e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        linhas = linhas_relatorio(lista)
        assert [l[0] for l in linhas] == ["PETR4.D", "VALE3.D", "TOTAL"], lista.texto
        assert all(int(l[1]) > 0 for l in linhas[:2]), lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio_busca_sar")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(relatorio, os.path.join(capturas, "corrida_busca_sar_relatorio.png"))
