"""The walk of every command of the chart window (caminhada_e2e), in parts
that run side by side as scenarios of their own (cenarios/cada_comando_*.py),
each on a program of its own: each item of the nine menus of the title strip
and of the pop-ups of the bar, the window icon and the analysis label; each
shortcut key of the window's key table; each button of the bar, the hidden
ones shown through the bar's own customiser. Each command starts from the
chart as the walk found it and is put back before the next (its windows
closed, a toggle chosen again, a check mark put back).

Left out, as in the window tests: the commands that end the session, start
another process or switch the connection (covered where those commands are
tested), and those that rightly show nothing on this chart, which has no
drawing."""
import glob
import os
import re

from caminhada_e2e import Caminhada
from quorvex_e2e import FalhaCenario, abre_offline, espera

# The session ends, another process starts, the connection switches.
MENU_FORA = {
    "mnuArquivo0",     # the connection switch
    "mnuArquivo6",     # a new chart window, another process
    "mnuArquivo32",    # quit
    "mnuManuOutros2",  # starts the quote agent, another process
    "mnuIco3",         # closes the window
}
# The robot manager puts chart window 1 on the WIN contract's intraday bars
# and minimises it while it is open, so the walk's chart is not where it
# stood; the gerente_* scenarios open it from this item, close it by its X
# and see the chart come back.
MENU_CENARIO_PROPRIO = {"mnuVX1"}
# The layouts of 2, 4 and 6 charts on the screen open each further chart as
# a process of its own (the walk's own window only moves).
MENU_FORA_PREFIXOS = ("mnu2GrafHmon", "mnu2GrafVmon", "mnu4Grafmon", "mnu6Grafmon")
# With no drawing on the chart: the Fibonacci mirrors and projections, the
# undo of the last drawing, the headings of the super-signal menu, the news
# colour the chart starts with, the same monitors detected again.
MENU_SEM_EFEITO = {"mnuTracarFibo2", "mnuTracarFibo3", "mnuTracarFibo5", "mnuTracarFibo6", "mnuDesenhar17",
                   "mnuSS0", "mnuSS9", "mnuSS20", "mnuSS31", "mnuCorNews0", "mnuManuOutros1",
                   # The DMI mode the chart starts with, chosen again: the
                   # chart is drawn again the same (the window test counts
                   # that repaint; the screen shows nothing new).
                   "mnuCDMI0"}
TECLAS_FORA = {"F4", "Ctrl+N", "Shift+F1", "Alt+Backspace",
               # Alt alone only moves the focus to the menu labels.
               "Alt"}
# Closing the window and opening another chart window (another process).
BOTOES_FORA = {"sair", "novaj"}
# The Fibonacci mirrors and the undo, as their menu items; the portfolio
# chart and the comparative chart have no command of their own.
BOTOES_SEM_EFEITO = {"espelcima", "espelbaixo", "apagult", "grafcart", "comp"}
# What a user clicks to undo a button that moves the view.
BOTOES_INVERSOS = {"mais": "menos", "menos": "mais", "esquerda": "direita", "direita": "esquerda",
                   "acima": "abaixo", "abaixo": "acima"}

def fora_do_menu(nome):
    if nome in MENU_FORA or nome.startswith(MENU_FORA_PREFIXOS):
        return "fora (encerra, inicia outro processo ou troca a conexão)"
    if nome in MENU_CENARIO_PROPRIO:
        return "fora (troca o gráfico da caminhada; cenário próprio)"
    if nome in MENU_SEM_EFEITO:
        return "sem efeito neste gráfico"
    return None


def fora_da_barra(chave):
    if chave in BOTOES_FORA:
        return "fora (encerra ou inicia outro processo)"
    if chave in BOTOES_SEM_EFEITO:
        return "sem efeito neste gráfico"
    return None


def teclas_da_tabela(fonte):
    """(label, key as xdotool names it, menu item) of each row of the
    window's key table, read from its source."""
    arquivos = glob.glob(os.path.join(fonte, "src", "**", "teclas_funcao.cpp"), recursive=True)
    if len(arquivos) != 1:
        raise FalhaCenario(f"a tabela de teclas não foi achada: {arquivos}")
    with open(arquivos[0], encoding="utf-8") as f:
        texto = f.read()
    linhas = re.findall(r'\{"([^"]+)",\s*[^,{}]+,\s*[^,{}]+,\s*"([^"]*)",\s*(kSemIndice|-?\d+)\}', texto)
    nomes = {"ctrl": "ctrl", "shift": "shift", "alt": "alt", "insert": "Insert", "backspace": "BackSpace"}
    teclas = []
    for rotulo, menu, indice in linhas:
        partes = [nomes.get(p.lower(), p if len(p) > 1 else p.lower()) for p in rotulo.split("+")]
        item = menu + ("" if indice == "kSemIndice" else indice)
        teclas.append((rotulo, "+".join(partes), item))
    if len(teclas) < 50:
        raise FalhaCenario(f"só {len(teclas)} teclas lidas da tabela")
    return teclas


def mostra_ocultos_da_barra(s, c):
    """The bar's customiser, from the bar's right-click menu: each row's
    "Visível" turned over with the space bar, so that the hidden buttons
    come to the bar in place of the shown ones."""
    linhas = dict(s.consulta("borsup.mdb", "Select tOrdem, tAtivo From tblTBR"))
    c.abre(("direito", "btn_cart", "mnuBarra"), [])
    c.clica_item(("direito", "btn_cart", "mnuBarra"), [], "mnuBarra1")
    s.espera_janela("^Customizar Barra de Ferramentas$", 15)
    s.espera_foco(nome="lstLinhas")
    teclas = []
    for _ in linhas:
        teclas += ["space", "Down"]
    s.xdotool("key", "--delay", "20", *teclas)
    espera(lambda: dict(s.consulta("borsup.mdb", "Select tOrdem, tAtivo From tblTBR")) ==
           {k: 1 - v for k, v in linhas.items()}, 30, "cada linha da barra trocada")
    s.tecla("Escape")
    s.espera_sem_janela("^Customizar Barra de Ferramentas$")
    espera(lambda: s.procura(nome="btn_sair", na_tela=True), 10, "os botões ocultos na barra")


# Commands that show a window a moment after a first effect, and its title:
# the picture of the chart is taken on a timer once a notice closed or the
# print mark was set.
TARDIOS = {"mnuExport2": "Salvar Gráfico", "expword": "Salvar Gráfico", "mnuArquivo28": "Imprimir em PDF",
           "imprimir": "Imprimir em PDF",
           # A help page: the box that says no program opened it comes when
           # the desktop's opener has given up, later under load.
           "mnuAjudaOsc*": "Advertência", "mnuAjudaEst*": "Advertência", "mnuVC*": "Advertência"}

MENUS = {i: ("rotulo", i) for i in range(9)}
MENUS.update({"barra": ("direito", "btn_cart", "mnuBarra"), "icone": ("clique", "imgICO", "mnuIcon"),
              "analise": ("clique", "picAnalise", "mnuAnalise")})


def inicia(s):
    """The chart of IBOV, off-line, and the walk over it."""
    # The stand-in of a desktop without a browser or a file manager.
    os.environ["QUORVEX_XDG_OPEN"] = "/bin/false"
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        # A command has ten seconds to show something: under the load of
        # the suite side by side, a box that answers a helper process (the
        # desktop's opener) can take several.
        c = Caminhada(s, janela, limite=10.0, tardios=TARDIOS)
        c.fixa_base()
        s.captura("inicio")
    return c


def conclui(c):
    print(f"{c.vistos} comandos com efeito visível; sem efeito: {c.silenciosos}", flush=True)
    if c.silenciosos:
        raise FalhaCenario(f"comandos sem efeito visível: {c.silenciosos}")


def caminha_menus(s, menus):
    """Every item of the menus named in `menus` (keys of MENUS)."""
    c = inicia(s)
    for chave in menus:
        abertura = MENUS[chave]
        with s.passo(f"menu {abertura[2] if len(abertura) > 2 else abertura[1]}"):
            if chave == "icone":
                # Smaller than the screen, so that "Maximizar" has
                # something to do.
                cheia = c.geometria(c.janela)[3:]
                c.redimensiona(cheia[0] - 200, cheia[1] - 150)
            c.percorre_menu(abertura, [], fora_do_menu)
            if chave == "icone":
                c.redimensiona(*cheia)
    conclui(c)


# The keys whose item shows only its check mark on this chart, and where
# that item is: the IBOV carries no price correction to apply.
MARCAS_DAS_TECLAS = {"mnuCotad": (MENUS[7], ["mnuManutGraf"])}


def caminha_teclas(s):
    """Every key of the window's key table."""
    teclas = [t for t in teclas_da_tabela(s.fonte) if t[0] not in TECLAS_FORA and t[2] not in MENU_SEM_EFEITO]
    c = inicia(s)
    with s.passo("teclas de atalho"):
        c.percorre_teclas(teclas, MARCAS_DAS_TECLAS)
    conclui(c)


def caminha_barra(s):
    """Every button of the bar, then the hidden ones."""
    c = inicia(s)
    with s.passo("botões da barra"):
        feitos = c.percorre_botoes(fora_da_barra, inversos=BOTOES_INVERSOS)
        s.captura("barra")
    with s.passo("botões ocultos da barra, mostrados pelo customizador"):
        mostra_ocultos_da_barra(s, c)
        c.fixa_base()
        s.captura("barra-ocultos")
        c.percorre_botoes(fora_da_barra, feitos, BOTOES_INVERSOS)
    conclui(c)
