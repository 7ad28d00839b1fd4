"""Steps the trade-filter simulator's scenarios share: its window's title,
its tables read from the control map, and the simulator opened from a list
search on line (MACD in PETR4's first pane, the strategy window's MLP
option and the MLP frame's own "Procurar")."""
from corridas_e2e import entra_online, macd_no_painel_1
from estrategia_e2e import TITULO, liga
from quorvex_e2e import abre_simbolo, escolhe_menu, espera

SIMULADOR = r"^1 - MLP - Manipulador de Lógicas Puláveis \(VUD\)$"


def linhas(controle):
    return [l.split(";") for l in controle.texto.split(" | ")] if controle.texto else []


def tabela(s, numero, **criterios):
    return s.espera_controle(nome=f"lvwMLP{numero}", titulo=SIMULADOR, **criterios)


def total(s):
    """The "Total" row of the year table: result and trade count."""
    ano = tabela(s, 1, texto=r"Total;")
    return next(l[1:3] for l in linhas(ano) if l[0] == "Total")


def marca_linha(s, numero_tabela, linha):
    """The table given the focus by a click, the row reached with the keys
    and ticked with Space, as from the keyboard."""
    s.clica(tabela(s, numero_tabela))
    s.espera_foco(nome=f"lvwMLP{numero_tabela}")
    s.tecla("Home")
    for _ in range(linha):
        s.tecla("Down")
    espera(lambda: (tabela(s, numero_tabela).atual or (None,))[0] == linha, 10, f"a linha {linha} atual")
    s.tecla("space")


def abre_pela_busca(s):
    """Chart window 1 on PETR4 with MACD, the strategy buying and selling by
    it, and the search in the MLP mode: the ids of the chart window and of
    the simulator."""
    janela = entra_online(s)
    abre_simbolo(s, janela, "PETR4")
    janela = s.espera_janela(r"^PETR4 \(D\) - ", 30)
    macd_no_painel_1(s, janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)
    liga(s, "chkCEst0")
    liga(s, "chkVEst0")
    s.clica(nome="lblForm4", titulo=TITULO)
    c = s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=False)
    s.aponta(c.x + 8, c.y + c.altura // 2)
    s.xdotool("click", 1)
    s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=True)
    # The chart's symbol alone is the contract list: the frame's own
    # "Procurar" searches it.
    s.clica(s.espera_controle(nome="cmdBuscaMLP", titulo=TITULO, na_tela=True))
    return janela, s.espera_janela(SIMULADOR, 90)
