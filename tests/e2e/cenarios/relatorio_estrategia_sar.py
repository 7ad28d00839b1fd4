"""The strategy applied from the strategy window on the demo chart of IBOV
with the Parabolic SAR switched on: the window offers "Parabólico SAR" in its
list, the SAR marks buys and sells on both sides, its trigger is chosen as
immediate and locked, and "Ver Relatório" applies the strategy and opens the
back-test report of the chart's signals, switching the chart's cursor off.
With "Exportar Resultados para o MS Excel" ticked, the report also writes
the trades to a spreadsheet, with the strategy's description beside them."""
import os
import shutil

from estrategia_e2e import TITULO, liga_sar, marca
from quorvex_e2e import abre_offline, digita_caminho, escolhe_menu, espera


def cenario(s):
    with s.passo("gráfico do IBOV com o Parabólico SAR"):
        janela = abre_offline(s)
        s.ativa(janela)
        liga_sar(s, janela)
    with s.passo("o cursor do gráfico ligado"):
        s.clica(nome="chkCursor")
        s.espera_controle(nome="chkCursor", marcado=True)
    with s.passo("a janela de estratégia oferece o SAR"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
    with s.passo("o SAR marca compras e vendas: disparo imediato, travado"):
        marca(s, "chkCEst3")
        s.espera_controle(nome="chkCEst3", marcado=True)
        marca(s, "chkVEst3")
        s.espera_controle(nome="chkVEst3", marcado=True)
        s.espera_controle(nome="optDisparo0", titulo=TITULO, marcado=True)
        s.espera_controle(nome="picCad", titulo=TITULO)
        s.captura("estudos")
    with s.passo("Ver Relatório: o relatório do backtest"):
        s.clica(nome="cmdRel", titulo=TITULO)
        s.espera_janela("^Quorvex Estratégia - ", 30)
        s.espera_sem_janela(TITULO)
        # The title is on the screen a moment before the map names the window.
        s.espera_controle(titulo="^Quorvex Estratégia - ", nome="frmRel1")
        # The results handed over, the chart's cursor is off.
        s.espera_controle(nome="chkCursor", marcado=False)
        png = s.captura("relatorio")
        s.nao_vazia(png)
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_relatorio_sar.png"))
    with s.passo("Ver Relatório com a planilha: as operações e a descrição da estratégia"):
        planilha = os.path.join(s.home, "Arquivos", "Planilhas", "relatorio_sar.xls")
        os.makedirs(os.path.dirname(planilha), exist_ok=True)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm4", titulo=TITULO)
        marca(s, "chkExcel")
        s.espera_controle(nome="chkExcel", titulo=TITULO, marcado=True)
        s.clica(nome="cmdRel", titulo=TITULO)
        digita_caminho(s, "Salvar", planilha)
        espera(lambda: os.path.exists(planilha) and os.path.getsize(planilha) > 100, 15, "a planilha gravada")
        with open(planilha, "rb") as f:
            dados = f.read()
        for lado in (b"Comprados: ", b"Vendidos: "):
            assert lado in dados, (lado, [l for l in dados.split(b"\x00") if b"dos" in l])
        s.espera_janela("^Quorvex Estratégia - ", 30)
