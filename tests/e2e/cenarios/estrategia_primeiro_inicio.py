"""A new user's first chart: the first start opens the "Médio" layout, whose
auxiliary pane shows the statistical accumulation with period 21, and that
study is the chart's strategy on both sides; the strategy window shows it
ticked, and "Ver Relatório" back-tests the chart's signals into the report
window, switching the chart's cursor off and keeping the capital for the
symbol."""
import os
import shutil

from estrategia_e2e import TITULO
from quorvex_e2e import abre_offline, escolhe_menu, espera

ESTUDO = ". Acumulação Estatística{[21_0_0_0_0_0_0]}"


def cenario(s):
    s.sem_painel_inicial = False
    with s.passo("o primeiro início mostra a Acumulação Estatística no gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="cboGraf2z", texto="^Médio$")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^\. Acumulação Estatística \(21\)$")
        assert s.config("P2(0)", "1-1") == ESTUDO, s.config("P2(0)", "1-1")
        png = s.captura_janela(janela, "primeiro_inicio")
        s.nao_vazia(png)
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_primeiro_inicio.png"))
    with s.passo("o cursor do gráfico ligado"):
        s.clica(nome="chkCursor")
        s.espera_controle(nome="chkCursor", marcado=True)
    with s.passo("a janela de estratégia traz o estudo do gráfico auxiliar nos dois lados"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=True)
        s.espera_controle(nome="chkVEst0", titulo=TITULO, marcado=True)
        for k in (1, 2, 3):
            for lado in ("C", "V"):
                c = s.procura(nome=f"chk{lado}Est{k}", titulo=TITULO)
                assert not c or not c[0].marcado, c
        s.captura("estudos")
    with s.passo("Ver Relatório: o relatório do backtest da estratégia do primeiro início"):
        s.clica(nome="cmdRel", titulo=TITULO)
        s.espera_janela("^Quorvex Estratégia - ", 30)
        s.espera_sem_janela(TITULO)
        s.espera_controle(titulo="^Quorvex Estratégia - ", nome="frmRel1")
        s.espera_controle(nome="chkCursor", marcado=False)
        espera(lambda: s.config("LastAplic", "IBOV") == "10000", 10, "o capital guardado para o IBOV")
        s.nao_vazia(s.captura("relatorio"))
