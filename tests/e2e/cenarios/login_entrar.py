"""ON - LINE against the stand-in service: the login window asks for the
CPF, then for the password; a wrong password shows the rule message and
stores nothing; the right one stores the login, the access window checks
the access and chart window 1 opens on the session; Ctrl+N opens a second
chart window whose process takes the session over without a login."""
import re

from quorvex_e2e import espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
# The access page grants the access; the index list has one index.
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cenario(s):
    with s.passo("ON - LINE mostra a janela de login pedindo o CPF"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        s.espera_sem_janela("^Quorvex$")
        s.espera_controle(texto="CPF:", titulo=LOGIN)
        if s.procura(nome="txtSenha", na_tela=True):
            raise AssertionError("a senha aparece antes de o serviço pedir")
    with s.passo("o CPF digitado com pontos e traço vai ao serviço, que pede a senha"):
        s.clica(nome="txtLogin", titulo=LOGIN)
        s.espera_foco(nome="txtLogin")
        s.digita("123.456.789-01")
        s.tecla("Return")
        s.espera_controle(nome="txtSenha", titulo=LOGIN, na_tela=True)
        s.espera_controle(nome="txtLogin", texto="^" + CPF + "$")
        s.captura("senha")
    with s.passo("senha errada: a mensagem da regra, nada guardado"):
        s.clica(nome="txtSenha", titulo=LOGIN)
        s.espera_foco(nome="txtSenha")
        s.digita("errada1")
        s.tecla("Return")
        s.espera_janela("^Erro$", 20)
        s.espera_controle(texto="Login / Senha inválidos", titulo="^Erro$")
        s.captura("senha_errada")
        s.tecla("Return")
        s.espera_sem_janela("^Erro$")
        assert s.config("LOGIN", "LOGIN") is None, s.config("LOGIN", "LOGIN")
    with s.passo("a senha certa guarda o login, verifica o acesso e abre o gráfico"):
        s.clica(nome="txtSenha", titulo=LOGIN)
        s.espera_foco(nome="txtSenha")
        s.tecla("ctrl+a")
        s.digita("abc123")
        s.tecla("Return")
        espera(lambda: s.config("LOGIN", "LOGIN") == CPF, 20, "o login guardado")
        s.espera_sem_janela(LOGIN, 20)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        s.captura_janela(janela, "grafico_online")
        pedidos = s.pedidos_servico()
        assert len([p for p in pedidos if "/login/auti.asp" in p]) == 3, pedidos
        acesso = [p for p in pedidos if "/cotacoes/acc17.asp" in p]
        assert len(acesso) == 1 and "&C=" + CPF + "&Cr=" in acesso[0], acesso
        assert s.config("Error", "Error") in (None, ""), s.config("Error", "Error")
    with s.passo("Ctrl+N abre a segunda janela na mesma sessão, sem login"):
        s.ativa(janela)
        s.clica(nome="P", titulo=r"^IBOV \(D\)")
        s.espera_foco(nome="P")
        s.tecla("ctrl+n")
        grafico = r"\((D|S|M|\d+)\) - .*Quorvex - " + re.escape(base)
        espera(lambda: len(s.janelas(grafico)) >= 2, 60, f"segunda janela on-line (há {s.titulos()})")
        assert not s.janelas(LOGIN), s.titulos()
        s.captura("segunda_janela_online")
        assert len([p for p in s.pedidos_servico() if "/login/auti.asp" in p]) == 3, "no second login"
