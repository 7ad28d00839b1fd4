"""ON - LINE against the stand-in service and its book hosts: on PETR4 the
BOOK toggle opens the order-book panel, which paints the stand-in's stream:
the latest trades above, the title, the balance of the two sides, the buy
rows in green and the sell rows in red on the dark panel; the choice of the
light panel in the settings turns it white at the next message."""
import os
import shutil

from quorvex_e2e import abre_simbolo, digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def pintado(s, livro, nome, cores):
    """The panel shows each colour over at least 20 pixels."""
    def ok():
        tela = s.captura(nome)
        if all(s.pixels_da_cor(tela, livro, cor) > 20 for cor in cores):
            return True
        os.remove(tela)
        s._capturas -= 1
        return False
    return ok


def cenario(s):
    with s.passo("entrar ON - LINE e abrir PETR4"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        for host in ("HostAluguelWeb", "HostLivro1", "HostLivro2"):
            s.grava_config("Servidores", host, base.removeprefix("http://"))
        s.grava_config("Corretoras", "Corretoras", "2-Alfa Invest|3-Beta Corretora|")
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
    with s.passo("BOOK: o painel mostra os negócios e o livro do fluxo"):
        s.clica(nome="picVerBook")
        s.espera_controle(nome="fraBook", na_tela=True, tempo=15)
        livro = s.espera_controle(nome="picBOOK", na_tela=True, tempo=30)
        espera(lambda: any("/b/?A=PETR4&B=RT&C=" in p for p in s.pedidos_servico()), 15, "o pedido do livro")
        # Title yellow, buy side green, sell side red on black.
        espera(pintado(s, livro, "livro_ofertas", ["#FFFF00", "#00FF00", "#FF0000"]), 30, "o livro pintado no painel")
        assert s.config("BOOKG1-1", "BOOK") == "PETR4"
        assert s.config("OrdensAntG1-1", "Ordens").startswith("-00003245C-(")
        png = s.captura_janela(janela, "livro_ofertas_janela")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "livro_ofertas.png"))
    with s.passo("o fundo claro dos ajustes vale na mensagem seguinte"):
        s.grava_config("Pref", "CorFundoLO-1", "False")
        espera(pintado(s, livro, "livro_ofertas_claro", ["#FFFFFF", "#008000", "#FF0000"]), 30, "o livro em fundo claro")
