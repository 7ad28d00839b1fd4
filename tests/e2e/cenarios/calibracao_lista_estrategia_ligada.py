"""A strategy applied to the chart stays on it through a list run with
optimisation: on line, MACD in the first auxiliary pane of PETR4's daily
chart applied as the strategy ("Ver no &Gráfico") shows the strategy's
legend; "&Procurar e Calibrar (ZUZ)" over PETR4 and VALE3 of the list, one
parameter set, opens each symbol in the chart and ends with the report;
the chart is back on PETR4 with the strategy still on, its legend drawn as
before the run."""
import os
import shutil

from corridas_e2e import CALIBRADOR, TITULO, campo_calibrador, entra_online, macd_no_painel_1
from estrategia_e2e import escreve_lista, legenda
from quorvex_e2e import abre_simbolo, escolhe_menu, espera

RELATORIO = "^Resultado de Calibração de Estratégias$"
GRAFICO = r"^PETR4 \(D\) - "
PAINEL = r"^PETR4 \(D\)"
def cenario(s):
    with s.passo("on-line: PETR4 diário com MACD no gráfico auxiliar 1"):
        janela = entra_online(s)
        macd_no_painel_1(s, janela)
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(GRAFICO, 20)
        s.ativa(janela)
        _, sem_estrategia = legenda(s, "sem_estrategia", PAINEL)
    with s.passo("o MACD aplicado como estratégia: a legenda da estratégia"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=True)
        s.espera_controle(nome="chkVEst0", titulo=TITULO, marcado=True)
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)
        aplicada = [0]

        def com_legenda():
            _, aplicada[0] = legenda(s, "aplicada", PAINEL)
            return aplicada[0] > sem_estrategia + 300
        espera(com_legenda, 20, "a legenda da estratégia", intervalo=0.5)
    with s.passo("Procurar e Calibrar (ZUZ) sobre PETR4 e VALE3 com um conjunto"):
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        escreve_lista(s, "petr4.d", "vale3.d")
        s.clica(nome="Command1", titulo=TITULO)
        s.espera_janela("^Histórico Máximo Desligado$", 15)
        s.responde_caixa("^Não$", "^Histórico Máximo Desligado$")
        s.espera_janela(CALIBRADOR, 15)
        s.espera_controle(nome="lblEstudo_0", titulo=CALIBRADOR, texto=r"^MACD.*, 12, 26, 9$")
        for nome, valor in (("txtDe1_0", "12"), ("txtAte1_0", "12"), ("txtDe2_0", "26"), ("txtAte2_0", "26"),
                            ("txtDe3_0", "9"), ("txtAte3_0", "9")):
            campo_calibrador(s, nome, valor)
        s.clica(nome="cmdStratZUZ", titulo=CALIBRADOR)
        s.espera_janela("^Sucesso - ", 60)
        s.espera_controle(titulo="^Sucesso - ", texto="^Procura concluída. As calibrações encontradas estão na lista.$")
        s.responde_caixa("^OK$", "^Sucesso - ")
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="VALE3", tempo=15)
        assert "PETR4.D - 1(12, 26, 9)" in lista.texto, lista.texto
    with s.passo("o gráfico de volta no PETR4 com a estratégia ligada"):
        janela = s.espera_janela(GRAFICO, 15)
        s.espera_controle(nome="txtTicker", titulo=r"^PETR4 \(D\)", texto="^PETR4$")
        s.ativa(janela)
        depois = [0]

        def ainda_ligada():
            _, depois[0] = legenda(s, "depois_da_lista", PAINEL)
            return depois[0] > sem_estrategia + 300
        espera(ainda_ligada, 20, "a legenda da estratégia depois da lista", intervalo=0.5)
        png = s.captura_janela(janela, "estrategia_depois_da_lista")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(png, os.path.join(capturas, "calibracao_lista_estrategia_ligada.png"))
