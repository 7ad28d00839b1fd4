"""A list search over a future and a stock (WINFUT and PETR4) trades each
symbol with its own quantity and factor, whatever symbol the chart stands
on: started from WINFUT and again from PETR4, the two reports give each
symbol the same row (operations, results and balance), and the future's
result stays within its capital instead of the stock's hundred shares at
the stock's factor."""
import os
import shutil

from corridas_e2e import linhas_relatorio, macd_no_painel_1
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga, procura_com_sucesso
from quorvex_e2e import abre_offline, abre_simbolo, escolhe_menu


def busca_a_partir_de(s, janela, simbolo, com_macd):
    """The chart on `simbolo` (MACD put in its first pane once: the pane
    keeps it across symbols), MACD marking both sides, the list searched:
    the report's rows by symbol, and the report's picture. The report of
    an earlier search is hidden from the start of the next until its
    success message is answered, so the rows read are this search's."""
    abre_simbolo(s, janela, simbolo)
    janela = s.espera_janela(rf"^{simbolo} \(D\) - ", 30)
    if com_macd:
        macd_no_painel_1(s, janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)
    liga(s, "chkCEst0")
    liga(s, "chkVEst0")
    escreve_lista(s, "winfut", "petr4")
    s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
    procura_com_sucesso(s)
    s.espera_janela(RELATORIO, 15)
    lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
    linhas = {l[0]: l[1:] for l in linhas_relatorio(lista)}
    assert list(linhas) == ["WINFUT.D", "PETR4.D", "TOTAL"], lista.texto
    imagem = s.captura_janela(int(lista.janela), "relatorio_de_" + simbolo.lower())
    return janela, linhas, imagem


def cenario(s):
    janela = abre_offline(s)
    with s.passo("a partir do WINFUT: Procurar WINFUT e PETR4"):
        janela, do_futuro, _ = busca_a_partir_de(s, janela, "WINFUT", True)
    with s.passo("a partir da PETR4: as mesmas linhas de cada ativo"):
        janela, da_acao, imagem = busca_a_partir_de(s, janela, "PETR4", False)
        for simbolo in ("WINFUT.D", "PETR4.D"):
            assert do_futuro[simbolo] == da_acao[simbolo], (simbolo, do_futuro[simbolo], da_acao[simbolo])
        assert do_futuro["TOTAL"] == da_acao["TOTAL"], (do_futuro["TOTAL"], da_acao["TOTAL"])
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(imagem, os.path.join(capturas, "corrida_busca_lote_por_simbolo.png"))
