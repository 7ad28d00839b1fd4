"""ON - LINE without a service: closing the login window with its X, with no
chart window open, ends the program; nothing is left running."""
from quorvex_e2e import espera


def cenario(s):
    with s.passo("ON - LINE mostra a janela de login"):
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        login = s.espera_janela("Login", 20)
        s.espera_sem_janela("^Quorvex$")
        s.captura("login")
    with s.passo("o X da janela de login encerra o programa"):
        s.fecha_pelo_x(login)
        s.espera_sem_janela("Login")
        espera(lambda: not s.processos_do_programa(), 15,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
