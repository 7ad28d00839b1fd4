"""ON - LINE while the service shows a maintenance page in place of the
login reply (a 200 page that merely holds a "#"): each CPF sent gives the
invalid-reply message naming the reason, no attempt counts (the third one
ends nothing), no access check runs, and the program stays at the login
window, not ON - LINE."""
from quorvex_e2e import espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/login/auti.asp 200 <html><body style="color:#333">Servidor em manutenção</body></html>
/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cenario(s):
    with s.passo("ON - LINE com o serviço em manutenção mostra o login"):
        s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        s.espera_controle(texto="CPF:", titulo=LOGIN)
    for vez in (1, 2, 3):
        with s.passo(f"CPF enviado ({vez}ª vez): resposta inválida, nenhuma tentativa contada"):
            s.clica(nome="txtLogin", titulo=LOGIN)
            s.espera_foco(nome="txtLogin")
            s.tecla("ctrl+a")
            s.digita(CPF)
            s.tecla("Return")
            s.espera_janela("^Erro$", 30)
            s.espera_controle(texto="resposta inválida", titulo="^Erro$")
            s.espera_controle(texto="token com caractere inválido", titulo="^Erro$")
            if s.procura(texto="Login / Senha inválidos", titulo="^Erro$"):
                raise AssertionError("a falha do serviço aparece como senha errada")
            if vez == 1:
                s.captura("resposta_invalida")
            s.tecla("Return")
            s.espera_sem_janela("^Erro$")
            s.espera_controle(nome="cmdOK", titulo=LOGIN, na_tela=True)
    with s.passo("o programa segue na janela de login, sem acesso nem gráfico"):
        s.espera_janela(LOGIN, 10)
        assert s.processos_do_programa(), "o programa terminou"
        assert not s.janelas(r"^IBOV \("), s.titulos()
        espera(lambda: len([p for p in s.pedidos_servico() if "/login/auti.asp" in p]) >= 3, 10,
               "os três pedidos de login")
        pedidos = s.pedidos_servico()
        assert not [p for p in pedidos if "/cotacoes/acc17.asp" in p], pedidos
        assert s.config("LOGIN", "LOGIN") is None, s.config("LOGIN", "LOGIN")
