"""ON - LINE against the stand-in service: F9 opens the last-quotes table of
IBOVESPA (the stand-in names the last weekday for a weekend, which loads
without a message); a click on the "Fechamento" header sorts the rows by
the close, a second one turns the order; a click on a symbol opens it in
the chart. The news bar's "+" opens the news window with the service's
items, and a double click opens one in an internal page window. The
drawing menu's broker ranking shows the quote host's ranking page of the
chart's symbol, and its full order book follows that symbol."""
import os

from quorvex_e2e import digita_login, escolhe_menu, espera, digita_caminho

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]\\r\\nINDICES=IBOVESPA@\\r\\nIBOVESPA=PETR4@VALE3@\\r\\n
"""
ULTIMAS = "^Últimas Cotações - IBOVESPA - "


def entra(s):
    s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
    s.inicia()
    s.espera_janela("^Quorvex$", 60)
    s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
    s.espera_janela(LOGIN, 20)
    digita_login(s, CPF, "abc123", LOGIN)
    return s.espera_janela(r"^IBOV \(D\) - ", 60)


def simbolos(s):
    return s.procura(nome="picCU")[0].texto if s.procura(nome="picCU") else ""


def cenario(s):
    # No spreadsheet program: the export's file is opened by nothing.
    os.environ["QUORVEX_XDG_OPEN"] = "/bin/false"
    with s.passo("entrar ON - LINE"):
        janela = entra(s)
    with s.passo("F9 abre as últimas cotações do IBOVESPA"):
        s.ativa(janela)
        s.clica(nome="P")
        s.tecla("F9")
        tabela = s.espera_janela(ULTIMAS, 30)
        espera(lambda: "PETR4" in simbolos(s), 30, "as linhas da tabela")
        espera(lambda: any("/cotacoes/f9.asp?D=" in p and "W=IBOVESPA" in p for p in s.pedidos_servico()), 15,
               "o pedido das últimas cotações")
        assert not s.janelas("^Advertência$"), "a primeira carga não avisa"
        s.captura_janela(tabela, "ultimas_cotacoes")
    with s.passo("o cabeçalho Fechamento ordena pelo fechamento, e inverte"):
        cabecalho = s.espera_controle(nome="lvwCU", titulo=ULTIMAS)
        # "Fechamento" is the sixth header: its middle, by the grid's widths.
        bordas = [0, 0.7, 2.6, 3.4, 4.2, 5.0, 5.8]
        x = cabecalho.x + int(cabecalho.largura * 0.97 * (bordas[5] + bordas[6]) / 2 / 11)
        y = cabecalho.y + cabecalho.altura // 2
        s.aponta(x, y)
        s.xdotool("click", 1)
        espera(lambda: simbolos(s) == "ABEV3 BBDC4 ITUB4 PETR4 VALE3", 15, "as linhas pelo fechamento")
        s.xdotool("click", 1)
        espera(lambda: simbolos(s) == "VALE3 PETR4 ITUB4 BBDC4 ABEV3", 15, "a ordem invertida")
        s.captura_janela(tabela, "ultimas_cotacoes_ordenadas")
    with s.passo("o botão da planilha exporta a tabela na ordem mostrada"):
        s.clica(nome="cmdExcel", titulo=ULTIMAS)
        planilha = os.path.join(s.home, "ultimas.xls")
        digita_caminho(s, "Salvar", planilha)
        espera(lambda: os.path.exists(planilha) and os.path.getsize(planilha) > 200, 15, "a planilha gravada")
        with open(planilha, "rb") as f:
            dados = f.read()
        # The rows in the order shown: VALE3 (the highest close) before ABEV3.
        assert dados.find(b"VALE3") < dados.find(b"ABEV3"), "a ordem da planilha"
    with s.passo("um clique no ativo o abre no gráfico"):
        painel = s.procura(nome="picCU")[0]
        # The first row: the symbol column, a fifth of a row down.
        s.aponta(painel.x + 10, painel.y + 6)
        s.xdotool("click", 1)
        s.espera_janela(r"^VALE3 \(D\) - ", 60)
    with s.passo("o + da barra de notícias abre a janela de notícias"):
        escolhe_menu(s, janela, 0, "mnuArquivo24")
        s.espera_controle(nome="News", na_tela=True, tempo=15)
        s.clica(nome="lblMais")
        s.espera_janela("^Notícias$", 20)
        lista = s.espera_controle(nome="lstNoticias", texto="Juros futuros sobem", tempo=30)
        assert "AB Economia  -  Juros futuros sobem" in lista.texto, lista.texto
        assert "VO Mercados  -  Dólar cai ante o real" in lista.texto, lista.texto
        s.captura("janela_noticias")
    with s.passo("o duplo clique abre a notícia numa janela de página"):
        s.aponta(lista.x + 40, lista.y + 10)
        s.xdotool("click", "--repeat", "2", "--delay", "80", 1)
        s.espera_janela("^Juros futuros sobem - ", 20)
        espera(lambda: any("/cotacoes/noticias2.asp?D=" in p and "&Ti=19&T=Ag%2E%20Brasil" in p
                           for p in s.pedidos_servico()), 15, "o pedido da notícia")
        s.captura("noticia_aberta")
    with s.passo("Desenhar > Ranking de Corretoras do ativo"):
        escolhe_menu(s, janela, 3, "mnuDesenhar1")
        s.espera_janela("^Ranking de Corretoras$", 20)
        s.espera_controle(nome="IE", titulo="^Ranking de Corretoras$")
        espera(lambda: any("/cr/rank3.asp?Papel=VALE3&Corret=0&Data=" in p and "&TT=" in p and "Data2" not in p
                           for p in s.pedidos_servico()), 15, "o pedido do ranking")
        s.captura("ranking")
    with s.passo("Desenhar > Ver Livro de Ofertas Completo segue o ativo do gráfico"):
        escolhe_menu(s, janela, 3, "mnuDesenhar3")
        s.espera_janela("^VALE3 - Livro de Ofertas$", 20)
        espera(lambda: any("/book/book.asp?Papel=VALE3&T=" in p for p in s.pedidos_servico()), 15,
               "o pedido do livro")
        s.espera_controle(nome="Status", titulo="^VALE3 - Livro de Ofertas$")
        s.captura("livro_web")
