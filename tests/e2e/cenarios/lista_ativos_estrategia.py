"""A symbol list typed on the strategy window's "Lista de Ativos" page and
saved with "Salvar Lista" under the name Teste lands in the program folder as
Teste.stdat (the box's text normalised: upper case, no blanks) and is
offered at once in the chart's list menu (Arquivo > Índice do Ticker de
Cotações) as "Pessoal - Teste"."""
import os

from estrategia_e2e import TITULO, escreve_lista
from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera


def cenario(s):
    with s.passo("gráfico do IBOV e a janela de estratégia"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela("^Advertência$", 15)
        s.responde_caixa("^OK$", "^Advertência$")
        s.espera_janela(TITULO, 15)
    with s.passo("Lista de Ativos: dois símbolos digitados"):
        escreve_lista(s, "petr4 ", "vale3")
    with s.passo("Salvar Lista como Teste"):
        s.clica(nome="cmdSR", titulo=TITULO)
        nome = s.espera_controle(nome="fileNameEdit", tempo=20)
        s.clica(nome)
        s.espera_foco(nome="fileNameEdit")
        s.tecla("ctrl+a")
        s.digita("Teste")
        s.tecla("Return")
        s.espera_janela("^Sucesso$", 15)
        s.espera_controle(titulo="^Sucesso$", texto="^Lista salva com sucesso.$")
        s.responde_caixa("^OK$", "^Sucesso$")
        arquivo = os.path.join(s.home, "Teste.stdat")
        espera(lambda: os.path.exists(arquivo), 10, "Teste.stdat na pasta do programa")
        with open(arquivo, "rb") as f:
            assert f.read() == b"PETR4\r\nVALE3", open(arquivo, "rb").read()
        s.espera_controle(nome="cboPadrao", titulo=TITULO, texto="^Pessoal - Teste$")
    with s.passo("o menu de listas do gráfico oferece a lista"):
        s.fecha_pelo_x(int(s.procura(titulo=TITULO)[0].janela))
        s.espera_sem_janela(TITULO)
        abre_menu(s, janela, 0)
        s.clica(s.espera_controle(nome="mnuArquivo23", classe="QAction"))
        s.espera_controle(classe="QAction", texto="^Pessoal - Teste$")
        s.captura("menu_listas")
        s.tecla("Escape")
        s.tecla("Escape")
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    with s.passo("o botão da barra abre a janela para um conjunto de ativos: a lista escolhida volta"):
        s.clica(nome="btn_strat")
        s.espera_janela("^Advertência$", 15)
        s.responde_caixa("^OK$", "^Advertência$")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm3", titulo=TITULO)
        s.espera_controle(nome="cboPadrao", titulo=TITULO, texto="^Pessoal - Teste$")
        s.espera_controle(nome="rtbS", titulo=TITULO, texto="^PETR4 VALE3$")
