"""Arquivo > Conectar on the off-line chart leads to the real login: the
chart window closes, the login window asks for the CPF and the password,
and the access opens chart window 1 again, on-line against the stand-in
service."""
import re

from quorvex_e2e import abre_offline, escolhe_menu, espera, digita_login

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cenario(s):
    with s.passo("gráfico OFF - LINE com o serviço substituto configurado"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
    with s.passo('Arquivo > Conectar, "Sim": o gráfico fecha e o login pede o CPF'):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        s.espera_sem_janela(r"^IBOV \(D\) - ")
        s.espera_controle(texto="CPF:", titulo=LOGIN)
    with s.passo("CPF e senha abrem o gráfico on-line"):
        digita_login(s, CPF, "abc123", LOGIN)
        espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
               f"gráfico on-line (há {s.titulos()})")
        s.captura("conectado")
        assert len([p for p in s.pedidos_servico() if "/cotacoes/acc17.asp" in p]) == 1
