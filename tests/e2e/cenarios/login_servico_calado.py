"""ON - LINE with a service that takes the login request and never
answers: after the socket's silence limit and the one fallback fetch, the
login window tells that the service did not answer (not that the password
is wrong), no access check runs and the window stays for another try."""
CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/login/auti.asp 200 !atraso:600000 0
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
"""


def cenario(s):
    with s.passo("ON - LINE com o serviço calado mostra o login"):
        s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
    with s.passo("o CPF enviado fica sem resposta: a mensagem do serviço"):
        s.clica(nome="txtLogin", titulo=LOGIN)
        s.espera_foco(nome="txtLogin")
        s.digita(CPF)
        s.tecla("Return")
        # The socket's silence limit and then the fallback fetch's own.
        s.espera_janela("^Erro$", 150)
        s.espera_controle(texto="Não foi possível obter a resposta do serviço", titulo="^Erro$")
        if s.procura(texto="Login / Senha inválidos", titulo="^Erro$"):
            raise AssertionError("o serviço calado aparece como senha errada")
        s.captura("servico_calado")
        s.tecla("Return")
        s.espera_sem_janela("^Erro$")
    with s.passo("a janela de login continua, sem acesso"):
        s.espera_janela(LOGIN, 10)
        s.espera_controle(nome="cmdOK", titulo=LOGIN, na_tela=True)
        assert s.processos_do_programa(), "o programa terminou"
        pedidos = s.pedidos_servico()
        assert len([p for p in pedidos if "/login/auti.asp" in p]) == 2, pedidos
        assert not [p for p in pedidos if "/cotacoes/acc17.asp" in p], pedidos
        assert s.config("LOGIN", "LOGIN") is None, s.config("LOGIN", "LOGIN")
