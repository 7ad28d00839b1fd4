"""The book service ends the session: on-line against the stand-in service,
PETR4's book panel asks the book host, which answers "Desconectado"; chart
window 1 says "A sua sessão foi desconectada." and asks for the login again;
logged in anew, the chart goes on on-line (its lamp green, the book asked
with the new session) and the message does not come back."""
import os
import shutil

from quorvex_e2e import abre_simbolo, digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
AVISO = "^Sessão desconectada$"
def docs(s, png, nome):
    """The screenshot kept for the documentation when the run asks for it."""
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(png, os.path.join(capturas, nome))


ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
/b/ 200 @livro.txt
"""


def cenario(s):
    livro = os.path.join(s.tmp, "livro.txt")
    with open(livro, "w") as f:
        f.write("@B@0##0$")
    with s.passo("entrar ON - LINE e abrir PETR4: a lâmpada da janela fica verde"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        for host in ("HostLivro1", "HostLivro2"):
            s.grava_config("Servidores", host, base.removeprefix("http://"))
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
        def lampada_da_cor(cor):
            # Looked up at each look: the window may still be taking its place.
            lampada = s.espera_controle(nome="shpON0", na_tela=True)
            tela = s.captura("lampada")
            ok = s.pixels_da_cor(tela, lampada, cor) > 4
            os.remove(tela)
            s._capturas -= 1
            return ok
        espera(lambda: lampada_da_cor("#00FF00"), 20, "a lâmpada verde")
    with s.passo('o serviço do livro responde "Desconectado": o aviso, depois o login'):
        with open(livro, "w") as f:
            f.write("@B@Desconectado")
        s.clica(nome="picVerBook")
        s.espera_janela(AVISO, 30)
        s.espera_controle(texto="A sua sessão foi desconectada.", titulo=AVISO)
        docs(s, s.captura("sessao_desconectada"), "sessao_desconectada.png")
        # The book answers again from here on.
        with open(livro, "w") as f:
            f.write("@B@0##0$")
        s.responde_caixa("^OK$", AVISO)
        s.espera_janela(LOGIN, 20)
        docs(s, s.captura("sessao_novo_login"), "sessao_novo_login.png")
    with s.passo("entrar de novo: o gráfico segue ON - LINE e o livro é pedido com a sessão nova"):
        antes = len(s.pedidos_servico())
        digita_login(s, CPF, "abc123", LOGIN)
        espera(lambda: any("/b/?A=PETR4&B=RT&C=" in p for p in s.pedidos_servico()[antes:]), 30,
               "o livro pedido depois do novo login")
        assert s.janelas(r"^PETR4 \(D\) - "), s.titulos()
        espera(lambda: lampada_da_cor("#00FF00"), 30, "a lâmpada verde")
        assert not s.janelas(AVISO), s.titulos()
        s.captura_janela(janela, "sessao_retomada")
