"""A window manager slow to frame a window (a loaded machine) does not leave
it half off the screen: when chart window 1 opens on-line while the window
manager stalls for longer than the program waits for a frame, the frame
that comes later still puts the whole window, title bar and status line, on
the screen, and its X closes the program."""
from quorvex_e2e import ALTURA_TELA, LARGURA_TELA, digita_login, espera, fecha_programa

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def moldura_na_tela(s, janela):
    x, y, w, h = s.moldura(janela)
    return x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA


def cenario(s):
    with s.passo("o gráfico on-line abre com o gerenciador de janelas parado 8 s"):
        s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False, no_enter=s.gerenciador_lento(8))
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    with s.passo("a janela inteira na tela, com a barra de título e a linha de estado"):
        espera(lambda: moldura_na_tela(s, janela), 10,
               f"a moldura dentro da tela (está em {s.moldura(janela)})")
        espera(lambda: s.procura(nome="lblStatus", na_tela=True), 10, "a linha de estado na tela")
        s.captura("grafico")
    with s.passo("o X da janela fecha o programa"):
        fecha_programa(s, janela)
