"""The portfolio window opened by F2 on the off-line chart: three operations
typed into the open-operations grid as a user types them (a purchase left
open, a short sale bought back later and a day trade, both closed by their
question), their costs, results and taxes stored, a quantity too large to
keep refused with its message, the balance panel over the portfolio's
deposit; a screenshot of the window."""
import os
import sqlite3
import contextlib

from quorvex_e2e import abre_offline, espera, fecha_programa

TITULO = "^Carteira de Ativos - Quorvex$"
ALTURA_LINHA = 20  # the grids' rows, 300 twips


def prepara_carteira(s):
    """A portfolio file as an earlier session left it: one broker, the fee
    and tax settings and a deposit of 10.000,00."""
    os.makedirs(s.home, exist_ok=True)
    with contextlib.closing(sqlite3.connect(os.path.join(s.home, "borcart.mdb"))) as c, c:
        c.execute("CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)")
        c.execute("INSERT INTO tblCorret VALUES ('Corretora Teste', '1500', '0', 1)")
        c.execute("CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)")
        c.execute("INSERT INTO tblOpcoes VALUES ('200', '300', '2000', '1500', '20000')")
        c.execute("CREATE TABLE tblAplic (Data TEXT, Valor TEXT, Aplic INTEGER)")
        c.execute("INSERT INTO tblAplic VALUES ('20240101', '1000000', 1)")


def celula(s, linha, coluna=0):
    """A point of row `linha`'s number cell (coluna 0) or side cell (1) of
    the open-operations grid: the number column is 40 pixels wide (600
    twips)."""
    g = s.espera_controle(nome="fgrCart0", na_tela=True, no_lugar=True)
    return g.x + 20 + 40 * coluna, g.y + linha * ALTURA_LINHA + ALTURA_LINHA // 2


def digita_linha(s, linha, lado, celulas):
    """From the row's side cell: the side's list (a letter opens it, the
    side's first letter picks it), the broker's list, then each typed cell
    with Enter; None moves past a computed cell."""
    s.aponta(*celula(s, linha, 1))
    s.xdotool("click", "1")
    # The keys go where the click put the keyboard, never to the window
    # that had it before, and only once the grid has taken the click (the
    # window manager can replay it after handing the keyboard over).
    s.espera_foco(nome="fgrCart0", atual=(linha, 1))
    s.digita("c" + lado)
    s.tecla("Return")
    s.digita("c")
    s.tecla("Return")
    for texto in celulas:
        if texto is None:
            s.tecla("Right")
        else:
            s.digita(texto)
            s.tecla("Return")


def fecha_operacao(s):
    s.espera_controle(texto="^Fechar esta operação\\?")
    s.clica(texto="^Sim$", titulo="^Fechar Operação$")
    s.espera_controle(texto="^Esta linha será listada no histórico", titulo="^Informação$")
    s.tecla("Return")
    espera(lambda: not s.procura(titulo="^Informação$"), 10, "o aviso fechar")


def operacao(s, ativo, data1):
    linhas = s.consulta("borcart.mdb", "SELECT Total1, Total2, Custo, Result, Rentab, Oper, IR, Fechado FROM tblCart "
                        "WHERE Ativo = ? AND Data1 = ?", (ativo, data1))
    return linhas[0] if linhas else None


def cenario(s):
    with s.passo("gráfico OFF - LINE do IBOV, com uma carteira já usada"):
        prepara_carteira(s)
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
    with s.passo("F2 abre a carteira"):
        s.tecla("F2")
        carteira = s.espera_janela(TITULO, 20)
        # The window reads the portfolio just after it opens (and notes the
        # decimal places it showed): a row typed before that is read over.
        espera(lambda: s.config("Casas", "Casas") is not None, 20, "a carteira lida")
        s.espera_controle(nome="fgrCart0", na_tela=True)
        s.alterna_maximizada(carteira)
        espera(lambda: s.maximizada(carteira), 15, "a carteira maximizada")
        espera(lambda: s.procura(nome="txtIni", texto="^10\\.000,00$"), 15, "a aplicação inicial")
    with s.passo("uma compra que fica aberta"):
        digita_linha(s, 1, "", ["PETR4", "04/03/2024", "10:00", "100", "10,00"])
        espera(lambda: operacao(s, "PETR4", "20240304"), 15, "a compra gravada")
        espera(lambda: operacao(s, "PETR4", "20240304")[0] == "10000000", 15, "o total da compra")
    with s.passo("uma quantidade grande demais é recusada com aviso, e nada muda"):
        s.aponta(*celula(s, 1))
        s.xdotool("click", "1")
        s.espera_foco(nome="fgrCart0", atual=(1, 0))
        for _ in range(6):
            s.tecla("Right")
        s.digita("1000000000000000000000")
        s.tecla("Return")
        s.espera_controle(texto="^Número fora do limite permitido!$", titulo="^Erro$")
        s.tecla("Return")
        espera(lambda: not s.procura(titulo="^Erro$"), 10, "o aviso fechar")
        espera(lambda: s.consulta("borcart.mdb", "SELECT Qtde1, Total1 FROM tblCart WHERE Data1 = '20240304'")
               == [("100", "10000000")], 15, "a compra como estava")
    with s.passo("uma venda recomprada dias depois: fechada"):
        digita_linha(s, 2, "v", ["VALE3", "05/03/2024", "10:00", "100", "20,00", None, "08/03/2024", "11:00", "100",
                                 "18,00"])
        fecha_operacao(s)
        espera(lambda: operacao(s, "VALE3", "20240305") == ("20000000", "18000000", "311400", "1688600", "938",
                                                            "Normal", "253290", 1), 15, "a venda calculada e fechada")
    with s.passo("um day-trade: fechado"):
        digita_linha(s, 3, "", ["PETR4", "06/03/2024", "10:00", "100", "10,00", None, "06/03/2024", "10:30", "100",
                                "11,00"])
        fecha_operacao(s)
        espera(lambda: operacao(s, "PETR4", "20240306") == ("10000000", "11000000", "304200", "695800", "696",
                                                            "Day-Trade", "139160", 1), 15, "o day-trade")
    with s.passo("os saldos ao reabrir a carteira"):
        s.fecha_pelo_x(carteira)
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela(TITULO)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F2")
        carteira = s.espera_janela(TITULO, 20)
        # With an open operation the first fill tells the portfolio's return.
        s.espera_controle(texto="^Rentabilidade Total da Carteira:")
        s.tecla("Return")
        espera(lambda: not s.procura(texto="^Rentabilidade Total da Carteira:"), 10, "a mensagem fechar")
        s.ativa(carteira)
        espera(lambda: s.maximizada(carteira), 15, "a carteira maximizada como ficou")
        espera(lambda: s.procura(nome="txtResult", texto="^238,44$"), 15, "o resultado das fechadas")
        espera(lambda: s.procura(nome="txtSaldoDisp", texto="^9\\.238,44$"), 15, "o saldo disponível")
        s.espera_controle(nome="lblP", texto="%$")
        # The open purchase is valued at the newest daily close, in columns
        # of its own: no exit is written for it.
        espera(lambda: s.consulta("borcart.mdb", "SELECT Preco2, COALESCE(Fechado, 0), MercPreco2 IS NOT NULL, MercOper FROM tblCart "
                                  "WHERE Data1 = '20240304'") == [(None, 0, 1, "Normal")], 15, "a compra valorizada")
        s.espera_controle(nome="lblRent", texto="^Rentab\\. ")
        s.captura("carteira_operacoes")
    with s.passo("fechar"):
        s.fecha_pelo_x(carteira)
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela(TITULO)
        fecha_programa(s, janela)
