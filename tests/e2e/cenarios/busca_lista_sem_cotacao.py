"""An on-line list search over PETR4 and VALE3 where the service has no
newest quote of PETR4 (the stand-in answers "Sem cotacoes") and one of
VALE3: the search goes on past PETR4, searching it on the bars already
stored, and before its success message names PETR4 as the symbol without a
newest quote; the report holds a row for each symbol and the TOTAL row."""
import os
import shutil

from corridas_e2e import entra_online, linhas_relatorio, macd_no_painel_1
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga, procura
from quorvex_e2e import escolhe_menu

AVISO = "^Sem Cotações$"


def cenario(s):
    with s.passo("on-line: IBOV com MACD; a estratégia marca compra e venda pelo MACD"):
        janela = entra_online(s)
        macd_no_painel_1(s, janela)
        # The service has the newest quote of VALE3 alone.
        with open(os.path.join(s.tmp, "cotacao_VALE3.txt"), "w") as f:
            f.write("28/06/24 17:00:00|6000|6050|6100|5950|1000|10|5000000|@")
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        liga(s, "chkCEst0")
        liga(s, "chkVEst0")
    with s.passo("Procurar PETR4 e VALE3: o aviso nomeia PETR4, sem cotação, e a procura segue"):
        escreve_lista(s, "petr4", "vale3")
        s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
        procura(s)
        s.espera_janela(AVISO, 60)
        s.espera_controle(titulo=AVISO, texto=r"^Não foi possível obter a cotação mais recente de: PETR4\.\s")
        aviso = s.captura("sem_cotacao")
        s.responde_caixa("^OK$", AVISO)
        s.espera_janela("^Sucesso$", 30)
        s.espera_controle(titulo="^Sucesso$", texto="^Procura concluída. Os ativos que se enquadraram na")
        s.responde_caixa("^OK$", "^Sucesso$")
    with s.passo("o relatório: PETR4, VALE3 e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        assert [l[0] for l in linhas_relatorio(lista)] == ["PETR4.D", "VALE3.D", "TOTAL"], lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(aviso, os.path.join(capturas, "corrida_busca_sem_cotacao.png"))
        shutil.copy(relatorio, os.path.join(capturas, "corrida_busca_sem_cotacao_relatorio.png"))
