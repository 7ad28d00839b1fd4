"""A book host that does not answer says so on the blank panel: ON - LINE on
PETR4 with the two book hosts set to a local port that refuses every
connection, opening the BOOK shows, in place of the book that never comes,
which server did not answer; the lamp is red."""
import re
import socket

from quorvex_e2e import abre_simbolo, digita_login, espera_lampada

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""
VERMELHO = "#FF0000"


def cenario(s):
    # A port of our own that is bound and never listens: every connection to
    # it is refused, and no other program can take it meanwhile.
    recusa = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    recusa.bind(("127.0.0.1", 0))
    host = "127.0.0.1:%d" % recusa.getsockname()[1]
    aviso = "Livro de ofertas indisponível: o servidor do livro %s não responde." % host
    try:
        with s.passo("ON - LINE, PETR4, os servidores do livro num endereço que recusa"):
            base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
            s.grava_config("Servidores", "HostAluguelWeb", base.removeprefix("http://"))
            for chave in ("HostLivro1", "HostLivro2"):
                s.grava_config("Servidores", chave, host)
            s.inicia()
            s.espera_janela("^Quorvex$", 60)
            s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
            s.espera_janela(LOGIN, 20)
            digita_login(s, CPF, "abc123", LOGIN)
            janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
            s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
            abre_simbolo(s, janela, "PETR4")
            janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        with s.passo("o BOOK aberto diz qual servidor não responde, com a luz vermelha"):
            s.clica(nome="picVerBook")
            s.espera_controle(nome="lblLivroIndisponivel", texto="^" + re.escape(aviso) + "$", na_tela=True,
                              tempo=30)
            espera_lampada(s, "luz-vermelha", VERMELHO, "a luz vermelha")
            s.captura_janela(janela, "livro-servidor-ausente")
    finally:
        recusa.close()
