"""A walk over every command a user reaches from the chart window -- each
item of its menus, each button of its bar, each shortcut key -- with real
X input, judging each one by what the screen shows afterwards and putting
the program back as it was before the next one.

What counts as something seen: a window or box of the program that was not
there (closed again as a user closes it: Escape, then its own button, then
the window's X), another picture of the chart window (the panes, the
pressed buttons, the header), another title, status line, symbol or zoom,
or, for an item that carries a check mark, the mark turned over.

Speed comes from seeing the screen the cheap way: a menu already met is
known by its X window, so that opening it again only waits until the X
server shows it where it stood; the chart window's picture is read raw
(import ... rgb:-) and compared row by row.
"""
import contextlib
import ctypes
import ctypes.util
import re
import subprocess
import time

from quorvex_e2e import FalhaCenario, MENUS_DOS_ROTULOS, Prazo, espera, fator_tempo

# Windows of the program that are no window of a command: menus, tooltips.
CLASSES_DE_PASSAGEM = ("QMenu", "QTipLabel")
# A control under the pointer while a menu closes may keep its hover shade
# (a few levels lighter) after the pointer left: no change of the chart.
LIMIAR_COR = 16
# The controls of the header a command may change, which the walk puts
# back as a user does when they stay changed.
CONTROLES_DO_CABECALHO = ("txtTicker", "cboPeriodo", "optPeriodo0", "optPeriodo1", "optPeriodo2", "optPeriodo3",
                          "txtDias", "chkLog2", "chkMegaHist", "optGraf0", "optGraf1", "optGraf2", "cboAlta",
                          "cboBaixa", "cboVolume", "chkCursor", "chkLG", "cboGraf2z")
# The bar's buttons of a drawing tool, pressed while the tool waits for
# a click on the chart.
FERRAMENTAS_DE_DESENHO = ("texto", "reta", "horizontal", "fibo")
# The buttons a user closes a window of the program with, in this order.
BOTOES_QUE_FECHAM = r"^(Cancelar|Fechar|Não|OK|Ok|Sair|Voltar)$"


class JanelaNoCaminho(Exception):
    """A window of the program came up while a menu was being opened."""


class Menu:
    """A menu as the map showed it open: its X window, where it stood, and
    its items (visible, no separators, in menu order)."""

    def __init__(self, nome, janela, geometria, itens):
        self.nome, self.janela, self.geometria, self.itens = nome, janela, geometria, itens
        # Read from the map while it stood open (its marks are the ones it
        # showed), not only seen again where it stood.
        self.lido_em = time.time()

    def item(self, nome):
        for i in self.itens:
            if i.nome == nome:
                return i
        raise FalhaCenario(f"o menu {self.nome} não mostra o item {nome}")


class Quadro:
    """A raw picture of a window: its size and its rows of pixels."""

    def __init__(self, largura, altura, dados, passo, formato):
        self.largura, self.altura = largura, altura
        self.dados, self.passo, self.formato = dados, passo, formato
        self.linhas = [dados[y * passo:(y + 1) * passo] for y in range(altura)]

    def linhas_diferentes(self, outro, limiar=0):
        """Rows where a colour differs by more than `limiar` (all of them
        for another size)."""
        if (self.largura, self.altura) != (outro.largura, outro.altura):
            return list(range(max(self.altura, outro.altura)))
        linhas = [y for y, (a, b) in enumerate(zip(self.linhas, outro.linhas)) if a != b]
        # A shade spans one control: many rows are a change of the chart.
        if not limiar or len(linhas) > 60:
            return linhas
        return [y for y in linhas if any(abs(x - z) > limiar for x, z in zip(self.linhas[y], outro.linhas[y]))]

    def colunas_diferentes(self, outro, linhas):
        """The first and last pixel column that differ in those rows."""
        bpp = 4 if self.formato == "bgra" else 3
        cols = [i // bpp for y in linhas for i, (a, b) in enumerate(zip(self.linhas[y], outro.linhas[y])) if a != b]
        return (min(cols), max(cols)) if cols else (0, 0)


class _Atributos(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Imagem(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_ERRO_X = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class TelaX:
    """What the X server shows, asked over a connection of the walk's own
    (no tool started for each question): windows, where they stand, their
    pixels, the active window, the pointer and who owns the clipboard; and
    the pointer moved and clicked through the XTEST extension, the same
    real input xdotool sends."""

    def __init__(self, display):
        x = self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.t = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        vp, ul, ci = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
        x.XOpenDisplay.restype = vp
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ul
        x.XDefaultRootWindow.argtypes = [vp]
        x.XInternAtom.restype = ul
        x.XInternAtom.argtypes = [vp, ctypes.c_char_p, ci]
        x.XGetSelectionOwner.restype = ul
        x.XGetSelectionOwner.argtypes = [vp, ul]
        x.XGetWindowAttributes.argtypes = [vp, ul, ctypes.POINTER(_Atributos)]
        x.XTranslateCoordinates.argtypes = [vp, ul, ul, ci, ci, ctypes.POINTER(ci), ctypes.POINTER(ci),
                                            ctypes.POINTER(ul)]
        x.XGetWindowProperty.argtypes = [vp, ul, ul, ctypes.c_long, ctypes.c_long, ci, ul, ctypes.POINTER(ul),
                                         ctypes.POINTER(ci), ctypes.POINTER(ul), ctypes.POINTER(ul),
                                         ctypes.POINTER(vp)]
        x.XFree.argtypes = [vp]
        x.XGetImage.restype = ctypes.POINTER(_Imagem)
        x.XGetImage.argtypes = [vp, ul, ci, ci, ctypes.c_uint, ctypes.c_uint, ul, ci]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_Imagem)]
        x.XQueryPointer.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul), ctypes.POINTER(ci),
                                    ctypes.POINTER(ci), ctypes.POINTER(ci), ctypes.POINTER(ci),
                                    ctypes.POINTER(ctypes.c_uint)]
        x.XSync.argtypes = [vp, ci]
        x.XCloseDisplay.argtypes = [vp]
        self.t.XTestFakeMotionEvent.argtypes = [vp, ci, ci, ci, ul]
        self.t.XTestFakeButtonEvent.argtypes = [vp, ctypes.c_uint, ci, ul]
        # A window that went away between two questions is an error the
        # walk expects, not the end of the process (Xlib's own handler).
        self._erro = _ERRO_X(lambda dpy, evento: 0)
        x.XSetErrorHandler(self._erro)
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise FalhaCenario(f"sem conexão com o display {display}")
        self.raiz = x.XDefaultRootWindow(self.dpy)
        self._atomos = {}

    def atomo(self, nome):
        if nome not in self._atomos:
            self._atomos[nome] = self.x.XInternAtom(self.dpy, nome.encode(), 0)
        return self._atomos[nome]

    def _propriedade(self, janela, nome, tipo=0):
        """(format, raw bytes) of a window property; None when absent."""
        real, formato = ctypes.c_ulong(), ctypes.c_int()
        n, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, janela, self.atomo(nome), 0, 65536, 0, tipo, ctypes.byref(real),
                                     ctypes.byref(formato), ctypes.byref(n), ctypes.byref(resto),
                                     ctypes.byref(dados)) != 0 or not dados.value:
            return None
        try:
            largura = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}[formato.value]
            return formato.value, ctypes.string_at(dados.value, n.value * largura)
        finally:
            self.x.XFree(dados)

    def _janelas(self, janela, nome):
        p = self._propriedade(janela, nome)
        if not p or p[0] != 32:
            return []
        return list((ctypes.c_ulong * (len(p[1]) // ctypes.sizeof(ctypes.c_ulong))).from_buffer_copy(p[1]))

    def clientes(self):
        """The windows the window manager manages now (shown or minimised;
        menus and tooltips are none of them)."""
        return self._janelas(self.raiz, "_NET_CLIENT_LIST")

    def ativa(self):
        lista = self._janelas(self.raiz, "_NET_ACTIVE_WINDOW")
        return lista[0] if lista else 0

    def nome(self, janela):
        for nome in ("_NET_WM_NAME", "WM_NAME"):
            p = self._propriedade(janela, nome)
            if p and p[1]:
                return p[1].decode("utf-8", "replace")
        return ""

    def geometria(self, janela):
        """(viewable, x, y, width, height) of the window on the screen."""
        a = _Atributos()
        if not self.x.XGetWindowAttributes(self.dpy, janela, ctypes.byref(a)):
            return (False, 0, 0, 0, 0)
        x, y, filho = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.dpy, janela, self.raiz, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(filho))
        return (a.map_state == 2, x.value, y.value, a.width, a.height)

    def pixels(self, janela, largura, altura):
        """(bytes per row, raw pixels) of the window; None when the server
        cannot give them (a window partly off the screen)."""
        imagem = self.x.XGetImage(self.dpy, janela, 0, 0, largura, altura, 0xFFFFFFFF, 2)
        if not imagem:
            return None
        try:
            i = imagem.contents
            return i.bytes_per_line, ctypes.string_at(i.data, i.bytes_per_line * i.height)
        finally:
            self.x.XDestroyImage(imagem)

    def ponteiro(self):
        r, f = ctypes.c_ulong(), ctypes.c_ulong()
        x, y, wx, wy, m = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint()
        self.x.XQueryPointer(self.dpy, self.raiz, ctypes.byref(r), ctypes.byref(f), ctypes.byref(x),
                             ctypes.byref(y), ctypes.byref(wx), ctypes.byref(wy), ctypes.byref(m))
        return x.value, y.value

    def move(self, x, y):
        self.t.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.x.XSync(self.dpy, 0)

    def clica(self, x, y, botao=1):
        self.t.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.t.XTestFakeButtonEvent(self.dpy, botao, 1, 0)
        # The server holds the release back a moment, as xdotool's click
        # does: a button takes a press and release of the same instant
        # for no click.
        self.t.XTestFakeButtonEvent(self.dpy, botao, 0, 12)
        self.x.XSync(self.dpy, 0)

    def dono_area(self):
        """The window that owns the clipboard (the program takes it when it
        copies something there, which the user can then paste)."""
        return self.x.XGetSelectionOwner(self.dpy, self.atomo("CLIPBOARD"))

    def fecha(self):
        if self.dpy:
            self.x.XCloseDisplay(self.dpy)
            self.dpy = None


class Caminhada:
    """Walks the commands of chart window `janela` of session `s`."""

    def __init__(self, s, janela, limite=4.0, tardios=None):
        self.s = s
        self.janela = janela
        # How long a command has to show something.
        self.limite = limite
        # Menu items and bar buttons (by key) that show a window a moment
        # after their first effect -> that window's title.
        self.tardios = dict(tardios or {})
        self.menus = {}          # (opener, path) -> Menu
        self.abertos = []        # (key, Menu) of the menus open now, outermost first
        self.submenus = set()    # item names that open a sub-menu
        self.esperadas = {}      # (opener, path) -> the check marks of that menu at the start
        self.ultimo_comando = 0.0
        self.caminho_do_item = {}  # item name -> (opener, path) where the walk found it
        self.silenciosos = []    # what showed nothing
        self.vistos = 0
        self.rotulos = {}
        self.base = None
        self.fechados = []       # where the menus stood that closed on the last command
        self.tardias = []        # windows of the last command met while a menu was opened
        self.como_fecha = {}     # class (or title) of a window -> the way that closed one
        # The robot manager closes by its X (asking whether to switch its
        # robots off). Its buttons are commands: "OK" is the entry timer's,
        # whose notice would open at every try.
        self.como_fecha["QWidget frmVX"] = "X"
        self.inversos_vistos = {}  # button -> the button whose effect it undid
        self.ultimo_clique = None
        self.julgando = False       # between a command's input and its verdict
        self.ultimo_julgado = None  # the label of the last command judged
        self.x = TelaX(s.display)
        self.dono_antes = self.dono_area()


    def tardia(self, nome):
        """The title of the window the command shows a moment after its
        first effect, if it has one: by its name, or by a name prefix that
        ends with "*"."""
        if nome in self.tardios:
            return self.tardios[nome]
        for chave, titulo in self.tardios.items():
            if chave.endswith("*") and nome.startswith(chave[:-1]):
                return titulo
        return None
    def dono_area(self):
        return self.x.dono_area()

    # ------------------------------------------------------------ the screen
    def geometria(self, janela):
        """(viewable, x, y, width, height) of an X window."""
        return self.x.geometria(int(janela))

    def quadro(self):
        """The chart window's picture as the screen shows it now."""
        visivel, _, _, w, h = self.geometria(self.janela)
        if not visivel:
            # Minimised: no picture at all.
            return Quadro(0, 0, b"", 0, "rgb")
        pixels = self.x.pixels(self.janela, w, h)
        if pixels:
            return Quadro(w, h, pixels[1], pixels[0], "bgra")
        # Partly off the screen: the screen's part, by ImageMagick.
        r = subprocess.run(["import", "-window", str(self.janela), "-depth", "8", "rgb:-"],
                           env=self.s.ambiente_x(), capture_output=True, timeout=30)
        if r.returncode != 0 or len(r.stdout) != w * h * 3:
            raise FalhaCenario(f"import da janela {self.janela} falhou: {r.stderr.decode(errors='replace')}")
        return Quadro(w, h, r.stdout, w * 3, "rgb")

    def estaciona(self):
        """The pointer off the chart, on the window manager's title bar,
        where it hovers no control and shows no tooltip."""
        _, x, y, w, _ = self.geometria(self.janela)
        # A step where it is first, so that the control under it sees the
        # pointer come and go (after a menu closed over it).
        px, py = self.x.ponteiro()
        self.x.move(px + 1, py + 1)
        self.x.move(x + w // 2, max(2, y - 10))

    def clica_em(self, x, y, botao=1):
        self.ultimo_clique = (x, y)
        self.x.clica(x, y, botao)

    # ------------------------------------------------------------ state
    def estado(self, lista=None):
        """What the map says of the chart window now: its title, status
        line, symbol, zoom, the pressed buttons of its bar and the windows
        of the program that are open."""
        lista = lista if lista is not None else self.s.controles()
        # A window the map lists is open while the X server shows it (the
        # map lists one that has just closed until it is written again); the
        # X server shows a window before the map lists it.
        passagem = {c.janela for c in lista if c.topo and c.classe in CLASSES_DE_PASSAGEM}
        passagem |= {str(m.janela) for m in self.menus.values()}
        janelas = {}
        for c in lista:
            if c.topo and c.janela not in passagem and c.janela != str(self.janela) and \
                    (not self.base or c.janela not in self.base["estado"]["janelas"]):
                if self.geometria(int(c.janela))[0]:
                    janelas[c.janela] = (c.classe, c.titulo)
            elif c.topo and c.janela not in passagem:
                janelas[c.janela] = (c.classe, c.titulo)
        for j in self.x.clientes():
            if str(j) not in janelas and str(j) not in passagem and self.geometria(j)[0]:
                janelas[str(j)] = ("X", self.x.nome(j))
        proprios = {c.nome: c for c in lista if c.janela == str(self.janela)}

        def texto(nome):
            return proprios[nome].texto if nome in proprios else None
        titulo = next((c.titulo for c in lista if c.topo and c.janela == str(self.janela)), None)
        botoes = tuple(sorted((c.nome, c.marcado) for c in lista if c.nome.startswith("btn_") and
                              c.janela == str(self.janela)))
        cabecalho = tuple((n, texto(n), proprios[n].marcado if n in proprios else None) for n in CONTROLES_DO_CABECALHO)
        # The chart's own panels ("fraAnalise", "fraBook"...) shown.
        paineis = tuple(sorted(c.nome for c in lista if c.janela == str(self.janela) and c.classe == "QFrame" and
                               re.match(r"fra[A-Z]", c.nome)))
        return {"janelas": janelas, "titulo": titulo, "status": texto("lblStatus"), "botoes": botoes,
                "cabecalho": cabecalho, "paineis": paineis}

    def fixa_base(self):
        """The state every command starts from: the one the screen shows now."""
        self.s.ativa(self.janela)
        self.rotulo(0)
        self.garante_foco()
        # Over the price pane first: a header button the last popup closed
        # over keeps its hover frame until the pointer moves on to another
        # control, and would otherwise enter the base picture.
        p = self.s.espera_controle(nome="P")
        self.x.move(p.x + p.largura // 2, p.y + p.altura // 2)
        self.estaciona()
        # The picture must hold still (no caret, no animation) to be a base,
        # and for longer than the chart's deferred layout after a resize
        # (its panes and scales come back on a timer).
        quadro = self.quadro_parado(firme=0.5 * fator_tempo())
        self.base = {"estado": self.estado(), "quadro": quadro, "geometria": self.geometria(self.janela)}

    def diferencas(self, lista=None):
        """What differs from the base, as a user would name it."""
        atual = self.estado(lista)
        base = self.base["estado"]
        achadas = []
        novas = set(atual["janelas"]) - set(base["janelas"])
        for j in sorted(novas):
            achadas.append(f"janela {atual['janelas'][j][0]} '{atual['janelas'][j][1]}'")
        for chave in ("titulo", "status"):
            if atual[chave] != base[chave]:
                achadas.append(f"{chave} '{atual[chave]}'")
        for (nome, texto, marcado), (_, texto0, marcado0) in zip(atual["cabecalho"], base["cabecalho"]):
            if texto != texto0:
                achadas.append(f"{nome} '{texto}'")
            elif marcado != marcado0:
                achadas.append(f"{nome} {'marcado' if marcado else 'desmarcado'}")
        for painel in sorted(set(atual["paineis"]) - set(base["paineis"])):
            achadas.append(f"painel {painel}")
        if atual["botoes"] != base["botoes"]:
            trocados = sorted(set(atual["botoes"]) ^ set(base["botoes"]))
            achadas.append(f"botões da barra {trocados}")
        return achadas, novas

    def guarda_quadros(self, nome):
        """The base picture and the one now, as PNG files beside the
        screenshots, for a failure."""
        nome = re.sub(r"[^\w-]+", "-", nome)[:60]
        for quadro, sufixo in ((self.base["quadro"], "base"), (self.quadro(), "agora")):
            self.s._capturas += 1
            destino = f"{self.s.artefatos}/{self.s._capturas:02d}-{nome}-{sufixo}.png"
            largura = quadro.passo // (4 if quadro.formato == "bgra" else 3)
            subprocess.run(["convert", "-size", f"{largura}x{quadro.altura}", "-depth", "8", f"{quadro.formato}:-",
                            "-alpha", "off", "-crop", f"{quadro.largura}x{quadro.altura}+0+0", destino],
                           input=quadro.dados, env=self.s.ambiente_x(), capture_output=True, timeout=60)

    def quadro_parado(self, firme=0.0):
        """The chart window's picture once two in a row are the same, and
        the same for at least `firme` seconds."""
        anterior = [self.quadro(), time.monotonic()]

        def parado():
            atual = self.quadro()
            if atual.linhas_diferentes(anterior[0]):
                anterior[:] = [atual, time.monotonic()]
                return None
            return atual if time.monotonic() - anterior[1] >= firme else None
        return espera(parado, 10 + firme, "o gráfico parado", intervalo=0.02)

    def quadro_mudou(self):
        """Rows of the chart window's picture that differ from the base,
        once the picture holds still (a repaint still pending is no
        change; where a menu has just closed, the chart gets a moment to
        paint over it)."""
        if self.geometria(self.janela)[1:] != self.base["geometria"][1:]:
            return "a janela mudou de lugar ou tamanho"
        if not self.quadro().linhas_diferentes(self.base["quadro"], LIMIAR_COR):
            return None
        quadro = self.quadro_parado()
        linhas = quadro.linhas_diferentes(self.base["quadro"], LIMIAR_COR)
        if linhas and self.sob_menus(quadro, linhas):
            # Once per command: after that the chart has painted there.
            self.fechados = []
            with contextlib.suppress(FalhaCenario):
                espera(lambda: not self.quadro().linhas_diferentes(self.base["quadro"], LIMIAR_COR), 0.25,
                       "o gráfico pintado onde o menu estava", intervalo=0.02)
                return None
            quadro = self.quadro_parado()
            linhas = quadro.linhas_diferentes(self.base["quadro"], LIMIAR_COR)
        return f"gráfico mudou nas linhas {linhas[0]}-{linhas[-1]}" if linhas else None

    def sob_menus(self, quadro, linhas):
        """The difference lies wholly where the menus of the last command
        stood."""
        if not self.fechados or len(linhas) > 600:
            return False
        c0, c1 = quadro.colunas_diferentes(self.base["quadro"], linhas)
        _, jx, jy, _, _ = self.base["geometria"]
        x0, x1, y0, y1 = jx + c0, jx + c1, jy + linhas[0], jy + linhas[-1]
        mx0 = min(g[0] for g in self.fechados)
        my0 = min(g[1] for g in self.fechados)
        mx1 = max(g[0] + g[2] for g in self.fechados)
        my1 = max(g[1] + g[3] for g in self.fechados)
        return mx0 <= x0 and x1 < mx1 and my0 <= y0 and y1 < my1

    # ------------------------------------------------------------ menus
    def rotulo(self, indice):
        """The centre of menu label `indice` of the title strip, which shows
        the labels once the pointer has passed over it."""
        if indice not in self.rotulos:
            def mostrados():
                if self.s.procura(nome=f"lblMnu{indice}"):
                    return True
                # From below into the strip, so that it sees the pointer
                # enter and move.
                x, y = self.s.espera_controle(nome="picTit").centro
                self.s.aponta(x, y + 120)
                self.s.aponta(x, y)
                self.s.aponta(x + 5, y)
                with contextlib.suppress(FalhaCenario):
                    return self.s.espera_mapa_apos(time.time(), 2, lambda: self.s.procura(nome=f"lblMnu{indice}"))
                return False
            espera(mostrados, 15, "os rótulos de menu")
            for i in range(len(MENUS_DOS_ROTULOS)):
                achados = self.s.procura(nome=f"lblMnu{i}")
                if achados:
                    self.rotulos[i] = achados[0].centro
        return self.rotulos[indice]

    def abre_abertura(self, abertura):
        """Opens the outermost menu of `abertura` as a user does: a click on
        a menu label of the title strip, or on a control of the window
        (the right button for the bar's own menu)."""
        tipo, alvo = abertura[0], abertura[1]
        if tipo == "rotulo":
            self.clica_em(*self.rotulo(alvo))
        else:
            controle = espera(lambda: self.s.procura(nome=alvo), 10, f"o controle {alvo}")[0]
            self.clica_em(*controle.centro, botao=3 if tipo == "direito" else 1)

    def le_menu(self, nome, desde, excluidas=()):
        """The menu the map shows open after `desde`: named `nome`, or, with
        no name, the one whose window is not among `excluidas`."""
        def achado():
            self.janela_no_caminho()
            lista = self.s.controles()
            for c in lista:
                if c.topo and c.classe == "QMenu" and (c.nome == nome if nome else c.janela not in excluidas):
                    vivo, x, y, w, h = self.geometria(int(c.janela))
                    if not vivo or (x, y, w, h) != (c.x, c.y, c.largura, c.altura):
                        return None
                    itens = [i for i in lista if i.classe == "QAction" and i.janela == c.janela]
                    return Menu(c.nome, int(c.janela), (x, y, w, h), itens)
            return None
        return espera(lambda: self.s.instante_mapa() > desde and achado(), 10, f"o menu {nome or 'novo'} aberto",
                      intervalo=0.02)

    def janela_no_caminho(self):
        """Raises JanelaNoCaminho when a window of the program that is no
        window of the base is open (the last command's late box)."""
        if self.base and self.diferencas()[1]:
            raise JanelaNoCaminho()

    def espera_mostrado(self, menu, desde):
        """Waits until the X server shows the known menu where it stood; when
        it stands elsewhere now (a caption changed its width), reads it
        again from the map."""
        def pronto():
            self.janela_no_caminho()
            g = self.geometria(menu.janela)
            if g[0] and g[1:] == menu.geometria:
                return menu
            lista = self.s.controles()
            if self.s.instante_mapa() > desde and any(c.topo and c.classe == "QMenu" and c.nome == menu.nome
                                                      for c in lista):
                return self.le_menu(menu.nome, desde)
            return None
        return espera(pronto, 10, f"o menu {menu.nome} aberto", intervalo=0.02)

    def menus_abertos(self):
        """X windows of the menus the screen shows now (the map may still
        list a menu that has just closed)."""
        ids = {int(c.janela) for c in self.s.controles() if c.topo and c.classe == "QMenu"}
        ids |= {m.janela for _, m in self.abertos}
        return [j for j in ids if self.geometria(j)[0]]

    def fecha_menus(self):
        """Escape until no menu of the program is open."""
        def fechados():
            abertos = self.menus_abertos()
            if not abertos:
                return True
            self.s.xdotool("key", "Escape")
            with contextlib.suppress(FalhaCenario):
                espera(lambda: len(self.menus_abertos()) < len(abertos), 3, "um menu fechar", intervalo=0.02)
            return False
        espera(fechados, 10, "os menus fecharem")
        self.abertos = []

    def nome_do_menu(self, abertura):
        return MENUS_DOS_ROTULOS[abertura[1]] if abertura[0] == "rotulo" else abertura[2]

    def abre(self, abertura, caminho):
        """Opens the menus of `caminho` (item names below the outermost menu
        of `abertura`); gives the deepest one. What is still open of that
        path stays open. A box the last command showed late is closed
        first."""
        for _ in range(3):
            try:
                return self._abre(abertura, caminho)
            except JanelaNoCaminho:
                self.fecha_janela_no_caminho()
        raise FalhaCenario(f"janelas seguem abrindo no caminho de {caminho}")

    def fecha_janela_no_caminho(self):
        """A box the last command showed late stands in the way: credited
        to that command, closed, and the program brought back to the start
        (the open menus go with it)."""
        _, novas = self.diferencas()
        estado = self.estado()
        tardias = [f"janela {estado['janelas'][j][0]} '{estado['janelas'][j][1]}' (depois)" for j in novas
                   if j in estado["janelas"]]
        if self.julgando:
            self.tardias += tardias
        else:
            self.credita_atrasada(tardias)
        print("      (uma janela do comando anterior abriu depois; fechada)", flush=True)
        self.abertos = []
        restam = self.assenta(2)
        if restam:
            raise FalhaCenario(f"o programa não voltou ao início depois da janela atrasada: {restam}")

    def _abre(self, abertura, caminho):
        chaves = [(abertura, tuple(caminho[:k])) for k in range(len(caminho) + 1)]
        comum = 0
        while comum < min(len(self.abertos), len(chaves)) and self.abertos[comum][0] == chaves[comum] and \
                self.geometria(self.abertos[comum][1].janela)[0]:
            comum += 1
        if comum == 0:
            chave = chaves[0]
            # Under load the window manager can take the click for itself
            # (a box has just closed over the window): with no menu open
            # after it, a user clicks once more.
            for tentativa in range(2):
                if self.menus_abertos():
                    self.fecha_menus()
                desde = time.time()
                self.abre_abertura(abertura)
                try:
                    if chave in self.menus:
                        self.menus[chave] = self.espera_mostrado(self.menus[chave], desde)
                    else:
                        self.menus[chave] = self.le_menu(self.nome_do_menu(abertura), desde)
                    break
                except FalhaCenario:
                    if tentativa or self.menus_abertos():
                        raise
            self.abertos = [(chave, self.menus[chave])]
            comum = 1
        self.abertos = self.abertos[:comum]
        for k in range(comum, len(chaves)):
            pai = self.abertos[-1][1]
            desde = time.time()
            self.clica_em(*pai.item(caminho[k - 1]).centro)
            chave = chaves[k]
            if chave in self.menus:
                self.menus[chave] = self.espera_mostrado(self.menus[chave], desde)
            else:
                self.menus[chave] = self.le_menu(None, desde, {str(m.janela) for _, m in self.abertos})
            self.abertos.append((chave, self.menus[chave]))
        return self.abertos[-1][1]

    def clica_item(self, abertura, caminho, nome):
        """Clicks item `nome` of the open menu at `caminho`: gives the
        sub-menu it opened, or None when it ran its command (the menus
        closed)."""
        menu = self.abertos[-1][1]
        desde = time.time()
        self.clica_em(*menu.item(nome).centro)
        abertas = {str(m.janela) for _, m in self.abertos}

        def desfecho():
            if not self.geometria(menu.janela)[0]:
                return "comando"
            if self.s.instante_mapa() > desde and any(
                    c.topo and c.classe == "QMenu" and c.janela not in abertas for c in self.s.controles()):
                return "submenu"
            return None
        if espera(desfecho, 10, f"o item {nome} agir", intervalo=0.02) == "comando":
            self.fechados = [m.geometria for _, m in self.abertos]
            self.abertos = []
            return None
        self.submenus.add(nome)
        chave = (abertura, tuple(caminho) + (nome,))
        self.menus[chave] = self.le_menu(None, desde, abertas)
        self.abertos.append((chave, self.menus[chave]))
        return self.menus[chave]

    # ------------------------------------------------------------ judging
    def fecha_janelas(self, novas):
        """Closes the windows the command left open, as a user does:
        Escape, the window's own closing button, its X (confirming the
        question a chart window asks then). A window that does not close
        is tried again after the others: a modal box of the program blocks
        a window that came up while it was open."""
        pendentes = sorted(novas, key=int)
        for j in pendentes:
            def fechada():
                # By X: a window without a title is in no search by name.
                return not self.geometria(int(j))[0]
            # The way that closed a window of its kind before goes first.
            topo = [c for c in self.s.controles() if c.topo and c.janela == j]
            tipo = f"{topo[0].classe} {topo[0].nome}" if topo else f"X {self.x.nome(int(j))}"
            tentativas = ["Escape", "botão", "X", "qualquer botão"]
            if tipo in self.como_fecha:
                tentativas.insert(0, self.como_fecha[tipo])
            for tentativa in tentativas:
                if fechada():
                    break
                with contextlib.suppress(FalhaCenario):
                    if tentativa == "Escape":
                        self.ativa(int(j))
                        self.s.xdotool("key", "Escape")
                        espera(fechada, 1.5, "a janela fechar com Escape", intervalo=0.02)
                    elif tentativa.endswith("botão"):
                        botoes = [c for c in self.s.procura(classe="QPushButton") if c.janela == j and c.habilitado]
                        # A closing button; a window that has none (the
                        # pane chooser) is left through its first one.
                        if tentativa == "botão":
                            botoes = [c for c in botoes if re.search(BOTOES_QUE_FECHAM, c.texto.replace("&", ""))]
                        if botoes:
                            self.clica_em(*botoes[0].centro)
                            espera(fechada, 3, "a janela fechar pelo botão", intervalo=0.02)
                    elif "_NET_WM_ACTION_CLOSE" in self.s._x(["xprop", "-id", j, "_NET_WM_ALLOWED_ACTIONS"]):
                        antes = set(self.x.clientes())
                        self.s.fecha_pelo_x(int(j))

                        def confirmada():
                            if fechada():
                                return True
                            # A chart window asks whether to close it alone, the
                            # robot manager whether to switch its robots off.
                            for c in self.s.procura(classe="QPushButton", texto="^Sim$",
                                                    titulo=r"^(Pergunta|Desligar Varelux\?)$"):
                                if int(c.janela) not in antes:
                                    self.clica_em(*c.centro)
                            return False
                        espera(confirmada, 10 * fator_tempo(), "a janela fechar pelo X")
                if fechada():
                    self.como_fecha[tipo] = tentativa
            if not fechada():
                if pendentes[-1] != j and j not in pendentes[pendentes.index(j) + 1:]:
                    pendentes.append(j)
                    continue
                self.s.captura(f"nao-fecha-{j}")
                raise FalhaCenario(f"a janela {j} '{self.x.nome(int(j))}' não fecha")

    def assenta(self, tempo=0.0):
        """Closes what is open (windows, menus) and puts the window back
        where it stood; gives what still differs from the base once the
        picture holds still, after waiting up to `tempo` seconds for it to
        go by itself (a moment, at least, after a window closed: the chart
        repaints where it stood)."""
        graca = [tempo]
        restam = [[]]
        sombra = [False]

        def assentado():
            if not self.geometria(self.janela)[0]:
                # Minimised: brought back as the taskbar does (the window
                # manager slides it back to its place).
                self.ativa(self.janela)
                espera(lambda: self.geometria(self.janela) == self.base["geometria"], 10, "a janela de volta",
                       intervalo=0.02)
                return False
            achadas, novas = self.diferencas()
            if novas or self.menus_abertos():
                if novas:
                    self.fecha_janelas(novas)
                else:
                    self.fecha_menus()
                graca[0] = max(graca[0], 0.3)
                return False
            if self.geometria(self.janela)[1:] != self.base["geometria"][1:]:
                restam[0] = achadas + ["a janela mudou de lugar ou tamanho"]
                return False
            # The screen decides (the map may not be written yet); the map
            # names what differs.
            quadro = self.quadro_mudou()
            if quadro:
                restam[0] = achadas + [quadro]
                if not sombra[0]:
                    sombra[0] = True
                    self.repoe_sombra()
                return False
            # The focus elsewhere would take the keys (and show a caret
            # soon).
            if not self.garante_foco():
                return False
            restam[0] = []
            return True
        # Each window closed gives the chart a moment more.
        while True:
            dada = graca[0]
            with contextlib.suppress(FalhaCenario):
                espera(assentado, dada, "o programa como no início", intervalo=0.02)
                return []
            if graca[0] == dada:
                return restam[0]

    def fecha_paineis(self):
        """Closes the chart's panels the command opened, by their own close
        button ("X"). True when one was closed."""
        lista = self.s.controles()
        novos = set(self.estado(lista)["paineis"]) - set(self.base["estado"]["paineis"])
        fechou = False
        for nome in novos:
            painel = next(c for c in lista if c.nome == nome and c.janela == str(self.janela))
            for c in lista:
                if c.janela == painel.janela and c.classe in ("QToolButton", "QPushButton") and \
                        re.fullmatch(r"X|Fechar", c.texto.replace("&", "")) and \
                        painel.x <= c.x < painel.x + painel.largura and painel.y <= c.y < painel.y + painel.altura:
                    self.clica_em(*c.centro)
                    espera(lambda: nome not in self.estado()["paineis"], 10, f"o painel {nome} fechar",
                           intervalo=0.02)
                    fechou = True
                    break
        if fechou:
            self.estaciona()
        return fechou

    def escolhe_na_lista(self, nome, texto, marcado):
        """Its list opens; typing the text picks the item. Under load the
        keys can reach the list before it has the keyboard: a user who sees
        the old item still chosen opens the list and types again."""
        prazo = Prazo(10 * fator_tempo())
        while True:
            controle = self.s.espera_controle(nome=nome)
            self.clica_em(*controle.centro)
            espera(lambda: self.s.procura(classe="QComboBoxPrivateContainer"), 5, f"a lista de {nome}")
            self.s.digita(texto)
            self.s.tecla("Return")
            try:
                espera(lambda: {n: (x, m) for n, x, m in self.estado()["cabecalho"]}.get(nome) == (texto, marcado),
                       5, f"{nome} de volta a '{texto}'")
                return
            except FalhaCenario:
                if prazo.passou():
                    raise
            if self.s.procura(classe="QComboBoxPrivateContainer"):
                self.s.tecla("Escape")
                espera(lambda: not self.s.procura(classe="QComboBoxPrivateContainer"), 5, f"a lista de {nome} fechar")

    def repoe_cabecalho(self):
        """Puts the header's controls back as they were, as a user does: the
        symbol and the zoom typed again, a list chosen again by typing its
        text, a box or an option clicked. True when one was changed."""
        atual = {n: (x, m) for n, x, m in self.estado()["cabecalho"]}
        mexeu = False
        for nome, texto, marcado in self.base["estado"]["cabecalho"]:
            if atual.get(nome) == (texto, marcado) or texto is None:
                continue
            controle = self.s.espera_controle(nome=nome)
            mexeu = True
            if nome in ("txtTicker", "txtDias"):
                self.clica_em(*controle.centro)
                self.s.espera_foco(nome=nome) if nome == "txtDias" else None
                # Not Ctrl+A: in a box the window put the focus in, that is
                # the window's "Abrir Layout" (see substitui_texto).
                self.s.tecla("End", "shift+Home")
                self.s.digita(texto)
                self.s.tecla("Return")
            elif nome.startswith("cbo"):
                self.escolhe_na_lista(nome, texto, marcado)
                continue
            elif marcado is not None and (marcado or nome.startswith("chk")):
                self.clica_em(*controle.centro)
            else:
                continue
            espera(lambda: {n: (x, m) for n, x, m in self.estado()["cabecalho"]}.get(nome) == (texto, marcado), 10,
                   f"{nome} de volta a '{texto}'")
        if mexeu:
            # The focus back on the chart, unless a drawing tool waits for
            # a click there.
            if not any(c.marcado for c in self.botoes() if c.nome[4:] in FERRAMENTAS_DE_DESENHO):
                self.garante_foco()
            self.estaciona()
        return mexeu

    def repoe_sombra(self):
        """A control that kept the shade of the pointer over it (a menu
        closed, or a pop-up ended, while the pointer was there): the pointer
        passes over it again -- where the picture differs in one small
        place, and where the last click was. True when it did."""
        quadro = self.quadro()
        linhas = quadro.linhas_diferentes(self.base["quadro"], LIMIAR_COR)
        if not linhas:
            return False
        lugares = [self.ultimo_clique] if self.ultimo_clique else []
        if linhas[-1] - linhas[0] <= 60:
            colunas = quadro.colunas_diferentes(self.base["quadro"], linhas)
            _, x, y, _, _ = self.geometria(self.janela)
            lugares.append((x + (colunas[0] + colunas[1]) // 2, y + (linhas[0] + linhas[-1]) // 2))
        for x, y in lugares:
            self.x.move(x, y)
            self.x.move(x + 1, y + 1)
        self.estaciona()
        return bool(lugares)

    def repoe_geometria(self):
        _, x, y, w, h = self.base["geometria"]
        self.s.xdotool("windowsize", "--sync", self.janela, w, h)
        self.s.xdotool("windowmove", "--sync", self.janela, x, y)
        espera(lambda: self.geometria(self.janela)[1:] == self.base["geometria"][1:], 10,
               f"a janela no lugar {self.base['geometria']} (está em {self.geometria(self.janela)}, "
               f"{self.s._x(['xprop', '-id', str(self.janela), '_NET_WM_STATE'])})")
        # The pointer was parked against the window as it stood: parked
        # again, or it may now rest on a header control and raise its
        # tooltip over the chart.
        self.estaciona()

    def ativa(self, janela):
        """The window active, by the window manager, unless it is already."""
        if self.x.ativa() != int(janela):
            self.s.xdotool("windowactivate", janela)
            espera(lambda: self.x.ativa() == int(janela), 5, "janela ativa", intervalo=0.02)

    def garante_foco(self):
        """The chart has the keyboard, as at the start: its window active,
        the focus on the price pane (clicked when it is elsewhere, while
        the screen shows the chart as at the start). True when it was
        there."""
        self.ativa(self.janela)
        foco = self.s.focado()
        if foco and foco.nome == "P":
            return True
        p = self.s.espera_controle(nome="P")
        self.clica_em(p.x + p.largura // 2, p.y + p.altura // 2)
        espera(lambda: (self.s.focado() or p).nome == "P" and self.s.focado(), 10, "o foco no gráfico",
               intervalo=0.02)
        self.estaciona()
        return False

    def observa(self, desde, tempo, apos_mapa=True):
        """What the command shows within `tempo` seconds after `desde`.
        A window is seen as soon as the X server shows it; with apos_mapa
        (a menu closed), the rest is looked at on a map written after
        `desde`, when the chart has repainted where the menu stood, and at
        least once."""
        fim = time.monotonic() + tempo
        achadas = [[]]
        sombra = [False]

        def visto():
            # What the map says is of this command once it was written after
            # the input.
            mapa = self.s.instante_mapa() > desde
            achadas[0], novas = self.diferencas()
            if not self.geometria(self.janela)[0]:
                # Minimised: the X server says so; the program need not
                # write its map again for that.
                achadas[0].append("a janela foi minimizada")
                return "visto"
            if self.dono_area() != self.dono_antes:
                achadas[0].append("área de transferência com o que o programa copiou")
            if novas or (mapa and achadas[0]):
                return "visto"
            if apos_mapa and not mapa:
                return None
            quadro = self.quadro_mudou()
            if quadro and not sombra[0]:
                # The shade of the pointer left on a control is no change:
                # the pointer passes over it once more first.
                sombra[0] = True
                if self.repoe_sombra():
                    return None
            if quadro:
                # A box over the chart is a box.
                achadas[0] = self.diferencas()[1] and self.diferencas()[0] or [quadro]
                return "visto"
            return "nada" if time.monotonic() > fim else None
        if espera(visto, tempo + 5, "o mapa regravado depois do comando", intervalo=0.02) == "visto":
            return achadas[0]
        return []

    def credita_atrasada(self, tardias):
        """A window that came up after the last command was judged: under
        load a box can take longer than the walk looks. When that command
        had shown nothing, the window is what it showed."""
        if tardias and self.ultimo_julgado in self.silenciosos:
            self.silenciosos.remove(self.ultimo_julgado)
            self.vistos += 1
            print(f"    ok    {self.ultimo_julgado}: {'; '.join(tardias)}", flush=True)

    def so_status(self, restam):
        """Only the status line differs from the base: named so by the map,
        and the picture differs in its rows alone."""
        nomeadas = [r for r in restam if not r.startswith("gráfico mudou")]
        if not nomeadas or not all(r.startswith("status ") for r in nomeadas):
            return False
        status = [c for c in self.s.procura(nome="lblStatus") if c.janela == str(self.janela)]
        if not status:
            return False
        _, _, jy, _, _ = self.base["geometria"]
        topo, fundo = status[0].y - jy, status[0].y - jy + status[0].altura
        linhas = self.quadro().linhas_diferentes(self.base["quadro"], LIMIAR_COR)
        return all(topo <= y < fundo for y in linhas)

    def julga(self, rotulo, executa=None, desde=None, desfaz=None, apos_mapa=True, marcas=None, item=None,
              repoe_marcas=None, marcavel=False, tardia=None, repete=False):
        """Runs a command (`executa` sends the input; given `desde`, it went
        already then) and judges it: something seen, then the program back
        to its base, `desfaz` undoing what stays (the command chosen again,
        as a toggle). `apos_mapa`: the input closed a menu (see observa).
        For a menu item: `marcas` reads the check marks of its menu (opening
        it again), `repoe_marcas` puts them back as they were; the item's
        own mark turned over counts as seen (read at once for an item that
        carries one, after a moment for one that showed nothing else).
        `tardia`: the title (a regular expression) of the window the command
        shows a moment after its first effect (the picture of the chart is
        taken on a timer). `repete`: the input is sent once more when
        nothing at all was seen (a key, a button)."""
        inicio = time.monotonic()
        if desde is None and self.diferencas()[1]:
            # A window the last command showed late is no effect of this one.
            estado = self.estado()
            self.credita_atrasada([f"janela {estado['janelas'][j][0]} '{estado['janelas'][j][1]}' (depois)"
                                   for j in self.diferencas()[1] if j in estado["janelas"]])
            print("      (uma janela do comando anterior abriu depois; fechada)", flush=True)
            if self.assenta(2):
                raise FalhaCenario(f"o programa não voltou ao início antes de {rotulo}")
        self.dono_antes = self.dono_area()
        self.julgando = True
        if desde is None:
            desde = time.time()
            executa()
        self.ultimo_comando = time.time()
        self.estaciona()
        self.tardias = []
        primeiro = 0 if marcavel else 0.3 if marcas else self.limite
        if not apos_mapa:
            self.fechados = []
        vistas = self.observa(desde, primeiro, apos_mapa)
        mexeu = reposta = False
        if tardia and not any(re.search(f"^janela .* '{tardia}'", v) for v in vistas):
            # A command that shows its window a moment after its first
            # effect (a notice, its mark): the walk closes what it showed
            # first and waits for that window, so that it is not taken for
            # the next command's.
            self.fecha_janelas(self.diferencas()[1])
            with contextlib.suppress(FalhaCenario):
                novas = espera(lambda: self.diferencas()[1], 10, f"a janela '{tardia}' que o comando mostra depois",
                               intervalo=0.02)
                estado = self.estado()
                vistas += [f"janela {estado['janelas'][j][0]} '{estado['janelas'][j][1]}' (depois)" for j in novas
                           if j in estado["janelas"]]

        def le_marca():
            antes, depois = marcas()
            if depois.get(item) != antes.get(item):
                vistas.append("marca trocada" if antes.get(item) else "marca posta")
            return depois != antes
        if marcas and (marcavel or not vistas):
            self.fecha_janelas(self.diferencas()[1])
            mexeu = le_marca()
            vistas += self.tardias
            if mexeu and vistas and not tardia:
                # Put back at once in the menu that shows the marks, as a
                # user does; the walk reads the menu's marks once more when
                # it leaves the menu.
                repoe_marcas(aberto=True, confia=True)
                mexeu, reposta = False, True
            else:
                fechado = time.time()
                self.fecha_menus()
            if not vistas:
                vistas = self.observa(fechado, self.limite - primeiro)
                # Some marks follow the settings on the window's next tick.
                if not vistas:
                    self.fecha_janelas(self.diferencas()[1])
                    mexeu = le_marca()
                    self.fecha_menus()
        if not vistas and executa and repete:
            # Nothing at all: the input may have been lost on a loaded
            # machine; a user tries once more.
            print(f"      ({rotulo} de novo)", flush=True)
            self.assenta()
            desde = time.time()
            executa()
            self.estaciona()
            vistas = self.observa(desde, self.limite, apos_mapa)
        restam = self.assenta()
        if restam and reposta:
            # What stays is looked at with the marks read again.
            mexeu, reposta = True, False
        if restam:
            # What stays is named on a map written since the input (the
            # command changed the screen: the program writes it again).
            with contextlib.suppress(FalhaCenario):
                espera(lambda: self.s.instante_mapa() > self.ultimo_comando, 2, "o mapa regravado", intervalo=0.02)
            restam = self.assenta()
        if restam and self.so_status(restam):
            # A notice the command left on the status line stays until the
            # next one: the walk goes on from there.
            status = next(r for r in restam if r.startswith("status "))
            print(f"      (o status fica {status[7:]}: é o novo início)", flush=True)
            self.fixa_base()
            restam = []
        # The chart's panels closed, the header controls put back; what
        # still stays is undone by choosing the command again (a toggle
        # whose mark turned over is chosen again in its menu, below).
        if restam and self.fecha_paineis():
            restam = self.assenta(2)
        if restam and self.repoe_cabecalho():
            restam = self.assenta(2)
        if restam and desfaz and not mexeu and not reposta:
            desfaz()
            self.estaciona()
            restam = self.assenta(6)
            if restam and self.repoe_cabecalho():
                restam = self.assenta(6)
            mexeu = bool(marcas)
        if mexeu:
            # The marks as they were (after the screen: a study's mark
            # follows the study).
            repoe_marcas(aberto=False)
            restam = self.assenta(6)
        if restam and self.geometria(self.janela)[1:] != self.base["geometria"][1:]:
            # Put back where it stood, as a user drags it.
            self.repoe_geometria()
            restam = self.assenta(6)
        duracao = time.monotonic() - inicio
        self.julgando = False
        self.ultimo_julgado = rotulo
        if vistas:
            self.vistos += 1
            print(f"    ok    {rotulo}: {'; '.join(vistas)} ({duracao:.1f} s)", flush=True)
        else:
            self.silenciosos.append(rotulo)
            print(f"    NADA  {rotulo} ({duracao:.1f} s)", flush=True)
        if restam:
            self.guarda_quadros(rotulo)
            raise FalhaCenario(f"{rotulo} deixou o programa diferente do início: {'; '.join(restam)}")

    # ------------------------------------------------------------ walks
    def le_marcas(self, abertura, caminho):
        """The check marks of the menu at `caminho`, on the map written with
        it open (afresh); the menu stays open."""
        for _ in range(3):
            if self.menus_abertos():
                self.fecha_menus()
            desde = time.time()
            self.abre(abertura, caminho)
            try:
                menu = self.le_menu(self.abertos[-1][1].nome, desde)
            except JanelaNoCaminho:
                self.fecha_janela_no_caminho()
                continue
            self.abertos[-1] = (self.abertos[-1][0], menu)
            self.menus[self.abertos[-1][0]] = menu
            return {i.nome: i.marcado for i in menu.itens}
        raise FalhaCenario(f"janelas seguem abrindo no caminho de {caminho}")

    def repoe_marcas(self, abertura, caminho, esperadas, rotulo, aberto=False, confia=False):
        """Puts the check marks of the menu at `caminho` back as `esperadas`,
        as a user does: the item that lost its mark chosen again (in a
        choice of several it takes the mark back), else the one that gained
        it. With `aberto`, the menu stands open as le_marcas left it; with
        `confia`, one item is chosen and the marks are not read again (the
        walk reads them when it leaves the menu)."""
        tentadas = set()
        atuais = None
        for _ in range(6):
            if atuais is None:
                atuais = {i.nome: i.marcado for i in self.abertos[-1][1].itens} if aberto else \
                    self.le_marcas(abertura, caminho)
            aberto = False
            trocadas = [n for n in esperadas if atuais.get(n) != esperadas[n]]
            if not trocadas:
                self.fecha_menus()
                return
            perdeu = [n for n in trocadas if esperadas[n]]
            alvo = (perdeu or trocadas)[0]
            if not perdeu and alvo in tentadas:
                # The one choice of a list, made where none was: chosen again
                # it stays (no user takes a choice back to none).
                print(f"      ({alvo} fica marcado: uma escolha não volta a nenhuma)", flush=True)
                esperadas[alvo] = atuais[alvo]
                atuais = None
                continue
            tentadas.add(alvo)
            print(f"      (marca de {alvo} reposta)", flush=True)
            self.abre(abertura, caminho)
            if self.clica_item(abertura, caminho, alvo) is not None:
                raise FalhaCenario(f"{alvo} abriu um sub-menu")
            self.estaciona()
            self.assenta(1)
            self.abertos = []
            if confia:
                return
            # Some marks follow the settings on the window's next tick.
            lidas = [None]

            def voltou():
                lidas[0] = self.le_marcas(abertura, caminho)
                return lidas[0].get(alvo) == esperadas[alvo]
            with contextlib.suppress(FalhaCenario):
                espera(voltou, 3, f"a marca de {alvo}", intervalo=0.02)
            atuais = lidas[0]
        raise FalhaCenario(f"as marcas de {rotulo or 'menu'} não voltaram: {trocadas}")

    def percorre_menu(self, abertura, caminho, fora, rotulo=""):
        """Every item of the menu at `caminho` and of its sub-menus, in
        menu order, but those `fora` gives a reason to leave out for (it
        takes the item's name); then its check marks as they were."""
        chave = (abertura, tuple(caminho))
        menu = self.abre(abertura, caminho)
        if chave not in self.esperadas:
            # Read from the map since the last command: those are its marks.
            self.esperadas[chave] = {i.nome: i.marcado for i in menu.itens} if menu.lido_em > self.ultimo_comando \
                else self.le_marcas(abertura, caminho)
        esperadas = self.esperadas[chave]

        def marcas():
            return esperadas, self.le_marcas(abertura, caminho)

        def repoe(aberto=True, confia=False):
            self.repoe_marcas(abertura, caminho, esperadas, rotulo, aberto=aberto, confia=confia)
        for item in [i for i in menu.itens]:
            nome = item.nome
            onde = f"{rotulo}{item.texto.replace('&', '')}"
            if not item.habilitado:
                print(f"    --    {nome} '{onde}': desabilitado", flush=True)
                continue
            motivo = fora(nome)
            if motivo:
                print(f"    --    {nome} '{onde}': {motivo}", flush=True)
                continue
            if nome in self.submenus:
                self.percorre_menu(abertura, caminho + [nome], fora, onde + " > ")
                continue

            def escolhe(nome=nome):
                self.abre(abertura, caminho)
                if self.clica_item(abertura, caminho, nome) is not None:
                    raise FalhaCenario(f"{nome} abriu um sub-menu ao ser escolhido de novo")
            self.abre(abertura, caminho)
            # Its first choice tells a sub-menu from a command.
            inicio = time.time()
            sub = self.clica_item(abertura, caminho, nome)
            if sub is not None:
                self.percorre_menu(abertura, caminho + [nome], fora, onde + " > ")
                continue
            self.caminho_do_item[nome] = (abertura, list(caminho))
            def de_novo(nome=nome):
                # The same item chosen again through its menus (a click lost on a loaded machine).
                self.abre(abertura, caminho)
                self.clica_item(abertura, caminho, nome)
            self.julga(f"{nome} '{onde}'", desde=inicio, desfaz=escolhe, marcas=marcas, item=nome,
                       repoe_marcas=repoe, marcavel=esperadas.get(nome) is not None, tardia=self.tardia(nome),
                       executa=de_novo, repete=True)
        # A command that showed a window may have moved a mark as well.
        self.repoe_marcas(abertura, caminho, esperadas, rotulo)

    def percorre_teclas(self, teclas, locais=None):
        """Each shortcut key, pressed on the chart: `teclas` holds (label,
        key as xdotool names it, the menu item it runs). The item's check
        mark, when the walk met the item in its menu or `locais` (item ->
        (opener, path)) says where it is, counts as seen."""
        for item, (abertura, caminho) in (locais or {}).items():
            if item not in self.caminho_do_item:
                chave = (abertura, tuple(caminho))
                if chave not in self.esperadas:
                    self.esperadas[chave] = self.le_marcas(abertura, caminho)
                    self.fecha_menus()
                self.caminho_do_item[item] = (abertura, list(caminho))
        for rotulo, combinacao, item in teclas:
            marcas = repoe = None
            marcavel = False
            if item in self.caminho_do_item:
                abertura, caminho = self.caminho_do_item[item]
                esperadas = self.esperadas[(abertura, tuple(caminho))]

                def marcas(abertura=abertura, caminho=caminho, esperadas=esperadas):
                    return esperadas, self.le_marcas(abertura, caminho)

                def repoe(aberto=True, confia=False, abertura=abertura, caminho=caminho, esperadas=esperadas,
                          rotulo=rotulo):
                    # No menu walk reads these marks afterwards: read now.
                    self.repoe_marcas(abertura, caminho, esperadas, rotulo, aberto=aberto)
                marcavel = esperadas.get(item) is not None

            def aperta(combinacao=combinacao):
                self.ativa(self.janela)
                self.s.xdotool("key", combinacao)
            self.julga(f"{rotulo} ({item})", executa=aperta, desfaz=aperta, apos_mapa=False, marcas=marcas, item=item,
                       repoe_marcas=repoe, marcavel=marcavel, tardia=self.tardia(item), repete=True)

    def botoes(self):
        """The buttons of the chart's bar the screen shows, left to right."""
        return sorted((c for c in self.s.procura(classe="QToolButton", na_tela=True)
                       if c.nome.startswith("btn_") and c.janela == str(self.janela)), key=lambda c: c.x)

    def percorre_botoes(self, fora, feitos=(), inversos=None):
        """Each button of the bar but those in `feitos` and those `fora`
        gives a reason to leave out for (it takes the button's key),
        clicked, and undone by its inverse in `inversos` (key -> key) or by
        a second click; gives the names of the buttons the bar showed."""
        inversos = inversos or {}
        vistos = []
        for botao in self.botoes():
            vistos.append(botao.nome)
            if botao.nome in feitos:
                continue
            rotulo = f"{botao.nome} '{botao.texto}'"
            motivo = fora(botao.nome[4:]) or ("desabilitado" if not botao.habilitado else None)
            if motivo:
                print(f"    --    {rotulo}: {motivo}", flush=True)
                continue

            def clica(nome=botao.nome):
                self.clica_em(*espera(lambda: self.s.procura(nome=nome, na_tela=True), 10, f"o botão {nome}")[0].centro)
            inverso = inversos.get(botao.nome[4:])

            def desfaz(inverso=inverso, nome=botao.nome):
                if not inverso:
                    clica(nome)
                    return
                clica("btn_" + inverso)
                # The inverse showed what it does if it brings the start back.
                self.estaciona()
                if not self.assenta(6):
                    self.inversos_vistos["btn_" + inverso] = nome
            if botao.nome in self.inversos_vistos:
                # Where the walk starts (the view at its last bar), moving on
                # shows nothing; undoing its inverse it showed its effect.
                print(f"    ok    {rotulo}: desfez {self.inversos_vistos[botao.nome]}", flush=True)
                self.vistos += 1
                continue
            self.julga(rotulo, executa=clica, desfaz=desfaz, apos_mapa=False, tardia=self.tardia(botao.nome[4:]),
                       repete=True)
        return vistos

    def redimensiona(self, largura, altura):
        """The chart window to that size, as a user drags its corner; the
        walk starts from there."""
        self.s.xdotool("windowsize", "--sync", self.janela, largura, altura)
        espera(lambda: self.geometria(self.janela)[3:] == (largura, altura), 10, "a janela no tamanho",
               intervalo=0.02)
        self.fixa_base()
