"""A list search handed to the grid: in the strategy window's "Relat. &&
Robô" tab the box "Procurar e Calibrar em Várias Máquinas (MPI)" is ticked
with two processes on this machine, and "&Procurar" runs the search through
mpirun and borvel-grade. It ends as a search on this machine does: the
success message and the report with one row per symbol and the TOTAL row.
A number of processes that is not one refuses the search with a message
and starts nothing."""
import os
import shutil

from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga as marca, procura
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu


def processos(s, texto):
    s.clica(nome="txtRanksGrade", titulo=TITULO)
    s.espera_foco(nome="txtRanksGrade")
    s.tecla("ctrl+a")
    s.digita(texto)
    s.espera_controle(nome="txtRanksGrade", titulo=TITULO, texto=f"^{texto}$")


def cenario(s):
    with s.passo("gráfico do IBOV com MACD no gráfico auxiliar 1"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
    with s.passo("a janela de estratégia: MACD marca a compra e a venda; a lista com dois símbolos"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        marca(s, "chkCEst0")
        marca(s, "chkVEst0")
        escreve_lista(s, "petr4", "vale3")
    with s.passo("Relat. && Robô: a grade ligada, com um número de processos errado"):
        s.clica(nome="lblForm4", titulo=TITULO)
        marca(s, "chkGrade")
        processos(s, "0")
        aba = s.captura("grade_opcoes")
        s.clica(nome="lblForm3", titulo=TITULO)
        s.clica(nome="cmdBusca", titulo=TITULO)
        s.espera_controle(titulo="^Advertência$", texto="^Número de processos inválido")
        s.responde_caixa("^OK$", "^Advertência$")
    with s.passo("dois processos: a procura pela grade termina com a mensagem de sucesso"):
        s.clica(nome="lblForm4", titulo=TITULO)
        processos(s, "2")
        s.clica(nome="lblForm3", titulo=TITULO)
        procura(s)
        s.espera_janela("^Sucesso$", 90)
        s.responde_caixa("^OK$", "^Sucesso$")
    with s.passo("o relatório: uma linha por ativo e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        linhas = lista.texto.split(" | ")
        assert [l.split(";")[0] for l in linhas] == ["PETR4.D", "VALE3.D", "TOTAL"], lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio_grade")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(aba, os.path.join(capturas, "corrida_grade_opcoes.png"))
        shutil.copy(relatorio, os.path.join(capturas, "corrida_grade_relatorio.png"))
