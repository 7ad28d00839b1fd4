"""ON - LINE without a service: "Entrar" on the login window tells the user
that the on-line access is not available yet; the login window stays."""


def cenario(s):
    with s.passo("ON - LINE mostra a janela de login"):
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        login = s.espera_janela("Login", 20)
        s.espera_sem_janela("^Quorvex$")
    with s.passo("Entrar avisa que o acesso on-line ainda não está disponível"):
        s.clica(texto="^Entrar$", titulo="Login")
        s.espera_controle(texto="acesso on-line ao serviço ainda não está disponível", titulo="^Quorvex$")
        s.captura("aviso")
        s.tecla("Return")
        s.espera_sem_janela("^Quorvex$")
    with s.passo("a janela de login continua aberta"):
        assert login in s.janelas("Login"), s.titulos()
