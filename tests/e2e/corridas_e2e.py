"""What the scenarios of the strategy runs share: an on-line session
against the stand-in service, MACD in the first auxiliary pane, the run
sections of the progress channel in the settings store."""
import contextlib
import re
import sqlite3

from paineis_e2e import aceita_perguntas
from quorvex_e2e import escolhe_menu

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
# The access page grants the access; the index list has one index.
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""
TITULO = "^Aplicar Estratégia / Robô$"
CALIBRADOR = "^Calibrador de Estudos$"


def entra_online(s):
    """ON - LINE with the right password: chart window 1 on IBOV; its id."""
    s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
    s.inicia()
    s.espera_janela("^Quorvex$", 60)
    s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
    s.espera_janela(LOGIN, 20)
    s.clica(nome="txtLogin", titulo=LOGIN)
    s.espera_foco(nome="txtLogin")
    s.digita(CPF)
    s.tecla("Return")
    s.espera_controle(nome="txtSenha", titulo=LOGIN, na_tela=True)
    s.clica(nome="txtSenha", titulo=LOGIN)
    s.espera_foco(nome="txtSenha")
    s.digita("abc123")
    s.tecla("Return")
    janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
    s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    return janela


def macd_no_painel_1(s, janela):
    s.ativa(janela)
    escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
    aceita_perguntas(s, "MACD", 0)
    s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")


def campo_calibrador(s, nome, valor):
    """A range field of "Calibrador de Estudos" given a value, until it shows it."""
    s.clica(nome=nome, titulo=CALIBRADOR)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(valor)
    s.tecla("Tab")
    s.espera_controle(nome=nome, titulo=CALIBRADOR, texto=f"^{re.escape(valor)}$")


def secoes_tarimba(s):
    """The run sections of the progress channel in the settings store."""
    with contextlib.closing(sqlite3.connect(f"file:{s.settings}?mode=ro", uri=True, timeout=5)) as c:
        return {l[0] for l in c.execute("SELECT secao FROM configuracao WHERE aplicacao_n='tarimbaid'")}


def linhas_relatorio(lista):
    """The rows of a report's table as the map gives them: shown cells."""
    return [l.split(";") for l in lista.texto.split(" | ")] if lista.texto else []


def clica_cabecalho(s, titulo, coluna):
    """A click on the header of shown column `coluna` (0 = "Papel"): the
    header tells where each shown column starts."""
    cab = s.espera_controle(nome="lvwConjCabecalho", titulo=titulo, no_lugar=True, texto=r"^\d+(;-?\d+){13}$")
    inicios = [int(x) for x in cab.texto.split(";")] + [cab.largura]
    x = cab.x + (inicios[coluna] + inicios[coluna + 1]) // 2
    s.aponta(x, cab.y + cab.altura // 2)
    s.xdotool("click", 1)


def duplo_clique_primeira_linha(s, titulo):
    """A double click on the table's top row, just under its header."""
    cab = s.espera_controle(nome="lvwConjCabecalho", titulo=titulo, no_lugar=True)
    s.aponta(cab.x + 30, cab.y + cab.altura + 6)
    s.xdotool("click", "--repeat", "2", "--delay", "80", 1)
