"""The service stopped under a live book is seen: ON - LINE on PETR4 with
the order-book panel fed by the stand-in stream, stopping the stand-in
service makes the book's requests fail; the chart's lamp turns red and the
status line says that the quotes are out of date, while the book keeps its
last picture."""
import re

from quorvex_e2e import abre_simbolo, digita_login, espera, espera_lampada

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""
SEM_CONEXAO = "Cotações desatualizadas: sem conexão com o servidor"
VERMELHO = "#FF0000"


def cenario(s):
    with s.passo("ON - LINE, PETR4 e o livro de ofertas do serviço substituto"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO, argumentos=("-livro", "PETR4:1700"))
        for host in ("HostAluguelWeb", "HostLivro1", "HostLivro2"):
            s.grava_config("Servidores", host, base.removeprefix("http://"))
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        s.clica(nome="picVerBook")
        s.espera_controle(nome="picBOOK", na_tela=True, tempo=30)
        espera(lambda: s.config("BOOKG1-1", "BOOK") == "PETR4", 30, "o livro pintado")
        status = s.espera_controle(nome="lblStatus", texto=r"^PETR4 ")
        assert "desatualizadas" not in status.texto, status.texto
    with s.passo("o serviço parado: a luz vermelha e a linha de estado avisa"):
        (servico,) = [p for p in s._filhos if "servidor_web_teste" in str(p.args[0])]
        servico.kill()
        servico.wait(10)
        s.espera_controle(nome="lblStatus", texto=r"^PETR4 .*" + re.escape(SEM_CONEXAO), tempo=30)
        espera_lampada(s, "luz-vermelha", VERMELHO, "a luz vermelha")
        s.captura_janela(janela, "servico-parado")
