"""Arquivo > Conectar on the off-line chart, then three wrong passwords:
each says "Login / Senha inválidos", and the third does not end the
program: the login window closes and chart window 1 opens again off-line,
as the program was before Conectar."""
from quorvex_e2e import abre_offline, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"


def cenario(s):
    with s.passo("gráfico OFF - LINE; Arquivo > Conectar, \"Sim\": o login pede o CPF"):
        s.servico_web(CPF + ":abc123")
        janela = abre_offline(s)
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        s.espera_sem_janela(r"^IBOV \(D\) - ")
    with s.passo("o CPF: o serviço pede a senha"):
        s.clica(nome="txtLogin", titulo=LOGIN)
        s.espera_foco(nome="txtLogin")
        s.digita(CPF)
        s.tecla("Return")
        s.espera_controle(nome="txtSenha", titulo=LOGIN, na_tela=True)
    for vez in (1, 2, 3):
        with s.passo(f"senha errada ({vez}ª vez): a mensagem da senha"):
            s.clica(nome="txtSenha", titulo=LOGIN)
            s.espera_foco(nome="txtSenha")
            s.tecla("ctrl+a")
            s.digita("errada1")
            s.tecla("Return")
            s.espera_janela("^Erro$", 20)
            s.espera_controle(texto="Login / Senha inválidos", titulo="^Erro$")
            s.tecla("Return")
            s.espera_sem_janela("^Erro$")
            if vez < 3:
                s.espera_controle(nome="cmdOK", titulo=LOGIN, na_tela=True)
    with s.passo("a terceira devolve o gráfico OFF - LINE; o programa continua"):
        s.espera_sem_janela(LOGIN, 20)
        grafico = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        s.captura_janela(grafico, "grafico_offline")
        assert s.processos_do_programa(), "o programa terminou"
        assert not [p for p in s.pedidos_servico() if "/cotacoes/acc17.asp" in p]
        assert s.config("LOGIN", "LOGIN") is None, s.config("LOGIN", "LOGIN")
    with s.passo("o menu volta a oferecer Conectar"):
        escolhe_menu(s, grafico, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Não$")
        espera(lambda: s.janelas(r"^IBOV \(D\) - "), 15, "o gráfico continua")
