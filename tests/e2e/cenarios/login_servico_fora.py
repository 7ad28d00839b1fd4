"""ON - LINE with the service down: the CPF's login request finds no
server, the one fallback fetch fails too, and the login window tells that
the service did not answer (not that the password is wrong); nothing is
stored and the window stays for another try."""
import socket

LOGIN = "^Login - Quorvex$"


def porta_fechada():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cenario(s):
    with s.passo("o site do serviço aponta para uma porta sem servidor"):
        s.grava_config("Servidores", "SiteServicoPadrao", f"http://127.0.0.1:{porta_fechada()}")
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
    with s.passo("Entrar com o CPF mostra a falha do login"):
        s.clica(nome="txtLogin", titulo=LOGIN)
        s.espera_foco(nome="txtLogin")
        s.digita("12345678901")
        s.tecla("Return")
        s.espera_janela("^Erro$", 60)
        s.espera_controle(texto="Não foi possível obter a resposta do serviço", titulo="^Erro$")
        if s.procura(texto="Login / Senha inválidos", titulo="^Erro$"):
            raise AssertionError("o serviço fora do ar aparece como senha errada")
        s.captura("servico_fora")
        s.tecla("Return")
        s.espera_sem_janela("^Erro$")
    with s.passo("nada guardado, a janela de login continua"):
        assert s.config("LOGIN", "LOGIN") is None
        s.espera_janela(LOGIN, 10)
        s.espera_controle(nome="cmdOK", titulo=LOGIN, na_tela=True)
