"""ON - LINE against the stand-in service: the ticker tape shows the
service's ticker page; File > "Agências de Notícias" shows the news bar,
whose search starts the RSS reader (the stand-in zqrss.exe in the program
folder), and the bar shows the stand-in's three headlines for IBOV; the
choice is kept, and the bar's close image hides it again; the BOOK toggle
on IBOV, an index without a book, turns the panel to the index movers report
of "/site/ibov.asp"; its tabs "Book" and "Comp IBOV" switch between the book and the report."""
import os
import shutil

from quorvex_e2e import abre_simbolo, digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""


def entra(s):
    base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
    # The signal-rental service's web host is the stand-in too.
    for host in ("HostAluguelWeb", "HostLivro1", "HostLivro2"):
        s.grava_config("Servidores", host, base.removeprefix("http://"))
    s.inicia()
    s.espera_janela("^Quorvex$", 60)
    s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
    s.espera_janela(LOGIN, 20)
    digita_login(s, CPF, "abc123", LOGIN)
    janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
    s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    return janela


def cenario(s):
    s.fita_oculta = False
    with s.passo("entrar ON - LINE: a fita traz as cotações da página do serviço"):
        janela = entra(s)
        # The first build queues the page; a later refresh shows its reply.
        # (The running text reaches past the window's edge: not "na_tela".)
        fita = s.espera_controle(nome="rtbTi", texto="Cotações de 18/12/26 17:05", tempo=60)
        assert "PETR4  32,45 2,1%" in fita.texto and "VALE3  61,20 -0,8%" in fita.texto, fita.texto
        # The request queue keeps the page's address in lower case.
        assert any("/cotacoes/ind/ticker.asp?ind=ibovespa&c=" in p for p in s.pedidos_servico()), s.pedidos_servico()
        # Built for a new list, the text enters from the right edge.
        faixa = s.procura(nome="Ti")[0]
        espera(lambda: s.procura(nome="rtbTi")[0].x < faixa.x + faixa.largura - 500, 40, "a fita entrar na tela")
        s.captura_janela(janela, "fita_online")
    with s.passo("Arquivo > Agências de Notícias mostra as manchetes do leitor"):
        shutil.copy(os.path.join(s.build, "tools", "zqrss", "zqrss"), os.path.join(s.home, "zqrss.exe"))
        escolhe_menu(s, janela, 0, "mnuArquivo24")
        s.espera_controle(nome="News", na_tela=True, tempo=15)
        espera(lambda: s.config("LeitorRSS", "101") == "IBOV#", 10, "a palavra da busca")
        noticias = s.espera_controle(nome="lblNews", texto="IBOV fecha a semana estável", na_tela=True, tempo=30)
        for manchete in ("IBOV abre em alta com bancos", "IBOV recua com exterior"):
            assert manchete in noticias.texto, noticias.texto
        assert s.config("Pref", "mnuNoticias") == "True"
        assert any("/noticias/rss.asp?Q=IBOV%23" in p for p in s.pedidos_servico()), s.pedidos_servico()
        s.captura_janela(janela, "barra_noticias")
    with s.passo("o fechar da barra a esconde e guarda a escolha"):
        s.clica(nome="FechNews")
        espera(lambda: not s.procura(nome="News", na_tela=True), 10, "a barra sumir")
        espera(lambda: s.config("Pref", "mnuNoticias") == "False", 10, "a barra guardada como oculta")
    with s.passo("BOOK no IBOV: o painel mostra as maiores altas e baixas do índice"):
        s.clica(nome="picVerBook")
        s.espera_controle(nome="fraBook", na_tela=True, tempo=15)
        livro = s.espera_controle(nome="picBOOK", na_tela=True, tempo=30)
        espera(lambda: any("/site/ibov.asp" in p for p in s.pedidos_servico()), 15, "o pedido do relatório")
        # The heading in cyan and the risers' title in bright green.
        def pintado():
            tela = s.captura("livro_ibov")
            ok = s.pixels_da_cor(tela, livro, "#00FFFF") > 20 and s.pixels_da_cor(tela, livro, "#00FF00") > 20
            if not ok:
                os.remove(tela)
                s._capturas -= 1
            return ok
        espera(pintado, 30, "o relatório pintado no painel")
        s.captura_janela(janela, "livro_ibov_janela")
    with s.passo("as abas do painel: Book mostra o aviso do livro, Comp IBOV o relatório de novo"):
        abas = s.espera_controle(nome="picBookAba", na_tela=True)

        def clica_aba(x):
            s.aponta(abas.x + int(abas.largura * x / 122), abas.y + abas.altura * 3 // 4)
            s.xdotool("click", "1")
        # On a symbol with a book the panel stays on the book; IBOV has none
        # and turns back to the report by itself, so the book tab is tried on
        # PETR4.
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\)", 30)
        clica_aba(20)
        # The book is asked of the two book hosts in turn, and painted.
        espera(lambda: any("/b/?A=PETR4&B=RT&C=" in p for p in s.pedidos_servico()), 15, "o pedido do livro")
        espera(lambda: s.config("BOOKG1-1", "BOOK") == "PETR4", 15, "o livro pintado")
        s.espera_controle(nome="picBOOK", na_tela=True, tempo=15)
        clica_aba(60)
        s.espera_controle(nome="picBOOK", na_tela=True, tempo=15)
