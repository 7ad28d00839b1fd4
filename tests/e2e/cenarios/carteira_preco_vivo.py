"""An open position of the portfolio valued at the live price that the
stand-in quote feeder writes. On-line against the stand-in service, the
chart starts the feeder it finds in the program folder; F2 opens the
portfolio, a purchase of PETR4 is typed and left open, the feeder writes
PETR4's live record as the real one does (fields separated by "-"), and the
button "Rentabilidade R$ %" refreshes the quotes: the purchase is marked at
that price, stored and shown."""
import contextlib
import datetime
import os
import re
import shutil
import sqlite3

from quorvex_e2e import abre_offline, digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
TITULO = "^Carteira de Ativos - Quorvex$"
ALTURA_LINHA = 20  # the grids' rows, 300 twips
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""


def prepara_carteira(s):
    """A portfolio file with one broker and the fee and tax settings."""
    os.makedirs(s.home, exist_ok=True)
    with contextlib.closing(sqlite3.connect(os.path.join(s.home, "borcart.mdb"))) as c, c:
        c.execute("CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)")
        c.execute("INSERT INTO tblCorret VALUES ('Corretora Teste', '1500', '0', 1)")
        c.execute("CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)")
        c.execute("INSERT INTO tblOpcoes VALUES ('200', '300', '2000', '1500', '20000')")


def celula_tipo(s, linha):
    """A point of row `linha`'s side cell (column 1) of the open-operations
    grid: the number column before it is 40 pixels wide (600 twips)."""
    g = s.espera_controle(nome="fgrCart0", na_tela=True, no_lugar=True)
    return g.x + 60, g.y + linha * ALTURA_LINHA + ALTURA_LINHA // 2


def celula_mostrada(s, linha, coluna):
    """The text of a cell of the open-operations grid as the map shows it;
    the whole row with coluna None."""
    grades = s.procura(nome="fgrCart0")
    linhas = grades[0].texto.split(" | ") if grades else []
    celulas = linhas[linha].split(";") if linha < len(linhas) else []
    if coluna is None:
        return celulas
    return celulas[coluna] if coluna < len(celulas) else None


def marca(s):
    linhas = s.consulta("borcart.mdb", "SELECT MercPreco2, Preco2, COALESCE(Fechado, 0) FROM tblCart "
                        "WHERE Ativo = 'PETR4'")
    return linhas[0] if linhas else None


def cenario(s):
    with s.passo("gráfico OFF - LINE, o serviço substituto e o alimentador na pasta do programa"):
        prepara_carteira(s)
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        alimentador = os.path.join(s.home, "zqfeeder.exe")
        shutil.copy(os.path.join(s.build, "tools", "zqfeeder", "zqfeeder"), alimentador)
        os.chmod(alimentador, 0o755)
        roteiro = os.path.join(s.home, "zqfeeder.roteiro")
        open(roteiro, "w").close()
    with s.passo("Conectar e entrar: o alimentador toma a sessão"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        ids = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                     f"gráfico on-line (há {s.titulos()})")
        janela = ids[0]
        espera(lambda: s.config("Argv", "0") is not None, 60, "a sessão deixada pelo alimentador")
    with s.passo("F2 abre a carteira; uma compra de PETR4 fica aberta"):
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F2")
        carteira = s.espera_janela(TITULO, 20)
        # The window reads the portfolio just after it opens (and notes the
        # decimal places it showed): a row typed before that is read over.
        espera(lambda: s.config("Casas", "Casas") is not None, 20, "a carteira lida")
        s.espera_controle(nome="fgrCart0", na_tela=True)
        s.aponta(*celula_tipo(s, 1))
        s.xdotool("click", "1")
        # The window manager gives the new window the keyboard with the
        # click; keys typed before that reach the chart behind it. It can
        # also hand the keyboard over before it replays the click itself:
        # the keys wait for the grid to have taken the click (a cell no key
        # or focus change would choose).
        s.espera_foco(nome="fgrCart0", atual=(1, 1))
        # Cell by cell, as a user who looks at each cell before the next.
        for coluna, (texto, mostrado) in enumerate([("c", "Comprado"), ("c", "Corretora Teste"), ("PETR4", "PETR4"),
                                                    ("04/03/2024", "04/03/2024"), ("10:00", "10:00"),
                                                    ("100", "100"), ("10,00", "10,00")], start=1):
            s.digita(texto)
            s.tecla("Return")
            espera(lambda: celula_mostrada(s, 1, coluna) == mostrado, 15,
                   f"{mostrado!r} na coluna {coluna} (a linha: {celula_mostrada(s, 1, None)}, "
                   f"o foco em {s.focado()})")
        espera(lambda: s.consulta("borcart.mdb", "SELECT Total1 FROM tblCart WHERE Ativo = 'PETR4'") ==
               [("10000000",)], 15, "a compra gravada")
        # The window subscribed its symbol for live quotes.
        espera(lambda: s.config("GrafAbertPapel", "Cart1-1") == "PETR4", 15, "a assinatura da carteira")
    with s.passo("o alimentador escreve o registro de PETR4; a atualização marca a compra por ele"):
        hoje = datetime.date.today().strftime("%d/%m/%Y")
        with open(roteiro, "a") as f:
            f.write(f"PETR4 PETR4-1234-125-1200-1250-1190-1000-50-1234000-{hoje} 10:31:02\n")
        espera(lambda: (s.config("Feeder", "PETR4") or "").startswith("PETR4-1234-"), 30,
               "o registro do alimentador")
        s.ativa(carteira)
        s.clica(nome="cmdRentab")
        s.espera_controle(texto="^Rentabilidade Total da Carteira:")
        s.tecla("Return")
        espera(lambda: not s.procura(texto="^Rentabilidade Total da Carteira:"), 10, "a mensagem fechar")
        espera(lambda: (s.config("CarteiraCot", "PETR4") or "").endswith(" 1234"), 15,
               f"o preço guardado (CarteiraCot: {s.config('CarteiraCot', 'PETR4')})")
        espera(lambda: marca(s) == ("123400", None, 0), 15, f"a compra marcada ao preço vivo ({marca(s)})")
        # 100 bought at 10,00 and valued at 12,34: 234,00 less the costs.
        s.espera_controle(nome="lblRent", texto=r"^Rentab\.   R\$ 2[0-9]{2},[0-9]{2}   ")
        s.espera_controle(nome="fgrCart0", na_tela=True)
        s.captura("carteira_preco_vivo")
    with s.passo("fechar a carteira"):
        s.fecha_pelo_x(carteira)
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela(TITULO)
        # The window's subscription ends with it.
        espera(lambda: s.config("GrafAbertPapel", "Cart1-1") is None, 15, "a assinatura solta")
