"""Drives the real borvel under a display of its own, the way a user does.

A scenario is one file in cenarios/ with a function `cenario(s)`, where `s`
is a Sessao: a fresh Xvfb display with openbox, a fresh program folder and
settings store in a temporary folder, and helpers that start the program,
send real X input (xdotool), wait for what a user would see (window titles,
controls on screen, screenshots) and read what the program stored (settings
store, databases). Everything the session started is ended on every way out.

Where a control sits on the screen comes from the map the program keeps when
QUORVEX_MAPA_CONTROLES names a folder (src/platform/mapa_controles_qt.h).
"""

import contextlib
import fcntl
import glob
import os
import re
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

LARGURA_TELA, ALTURA_TELA = 1600, 1000



# Displays of the scenarios: above the ones a desktop or CI service uses.
PRIMEIRO_DISPLAY = 200
PASTA_RESERVAS = os.path.join(tempfile.gettempdir(), "quorvex-e2e-displays")


def _display_responde(numero):
    """True when an X server accepts connections on display `numero`
    (the abstract socket, shared by every mount and process namespace)."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as c:
        c.settimeout(1)
        try:
            c.connect(f"\0/tmp/.X11-unix/X{numero}")
            return True
        except OSError:
            return False

class FalhaCenario(AssertionError):
    pass


def build_sanitizado(build):
    """True for a build folder configured with QUORVEX_SANITIZE."""
    try:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
            return any(re.match(r"QUORVEX_SANITIZE:BOOL=(ON|1|TRUE|YES)\s*$", l, re.I) for l in f)
    except OSError:
        return False


def _acrescenta(opcoes, **valores):
    """A sanitizer option string with these values: the last of a name wins."""
    partes = [p for p in opcoes.split(":") if p]
    partes += [f"{k}={v}" for k, v in valores.items()]
    return ":".join(partes)


def opcoes_sanitizador(env):
    """ASAN_OPTIONS and UBSAN_OPTIONS for a sanitized program: those of the
    caller (the test command's), or the test command's own, always with
    intercept_strndup=0: the X keyboard library (libxkbcommon-x11) reads
    with strndup past what the sanitizer's strict check allows, and every
    start of the program would abort there, in a library not ours. Leak
    reports stay off, as in the test command: the window toolkit keeps
    process-lifetime allocations."""
    asan = env.get("ASAN_OPTIONS") or \
        "detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    ubsan = env.get("UBSAN_OPTIONS") or "print_stacktrace=1:halt_on_error=1"
    return {"ASAN_OPTIONS": _acrescenta(asan, intercept_strndup=0, detect_leaks=0),
            "UBSAN_OPTIONS": ubsan}


# What a sanitizer writes first in a report.
_RELATO = re.compile(rb"^(==\d+==ERROR: \w+Sanitizer|.*: runtime error: |SUMMARY: \w+Sanitizer)", re.M)


def relato_sanitizador(caminho, linhas=40):
    """The start of the first sanitizer report in the program's output;
    empty when there is none."""
    try:
        with open(caminho, "rb") as f:
            dados = f.read()
    except OSError:
        return ""
    m = _RELATO.search(dados)
    if not m:
        return ""
    inicio = dados.rfind(b"\n", 0, m.start()) + 1
    return b"\n".join(dados[inicio:].splitlines()[:linhas]).decode("utf-8", "replace")


class Esperado(Exception):
    """A step that fails only because of a known open fault owned elsewhere:
    the runner reports it as skipped (CTest's skip code) with the reason."""


# Limits of every wait are multiplied by this: the sanitizer build runs the
# program several times slower (set by the Sessao; QUORVEX_E2E_FATOR_TEMPO
# overrides it). Only a failing wait takes longer: a wait ends as soon as its
# condition holds.
FATOR_TEMPO = 1.0

# On a machine busier than its cores (other checkouts' builds and suites),
# the program and the X server get a share of a core: the limits grow with
# the load per core this process may run on, up to this many times.
FATOR_CARGA_MAXIMO = 4.0


def fator_tempo():
    """FATOR_TEMPO times the machine's load per usable core (at least 1)."""
    try:
        carga = os.getloadavg()[0] / max(1, len(os.sched_getaffinity(0)))
    except OSError:
        carga = 1.0
    return FATOR_TEMPO * min(max(carga, 1.0), FATOR_CARGA_MAXIMO)


class Prazo:
    """The end of a wait of `tempo` seconds, stretched while the load grows
    during the wait (never shortened)."""

    def __init__(self, tempo):
        self.inicio = time.monotonic()
        self.tempo = tempo
        self.fator = fator_tempo()

    def passou(self):
        if time.monotonic() - self.inicio <= self.tempo * self.fator:
            return False
        self.fator = max(self.fator, fator_tempo())
        return time.monotonic() - self.inicio > self.tempo * self.fator


# The study a window's first start stores for its first auxiliary pane.
ESTUDO_PAINEL_INICIAL = ". Acumulação Estatística{[21_0_0_0_0_0_0]}"


def espera(condicao, tempo=15.0, descricao="condição", intervalo=0.1):
    """Calls condicao() until it gives a true value, which it returns; a
    FalhaCenario after `tempo` seconds (times fator_tempo(), taken again
    while the wait lasts)."""
    prazo = Prazo(tempo)
    ultimo = None
    while True:
        ultimo = condicao()
        if ultimo:
            return ultimo
        if prazo.passou():
            raise FalhaCenario(f"esperou {tempo:.0f} s por: {descricao}")
        time.sleep(intervalo)


def processos_com_o_nome():
    """Pids of this user's processes named as the program's (borvel,
    borvel_<n>)."""
    achados = []
    for d in os.listdir("/proc"):
        if not d.isdigit():
            continue
        try:
            if os.stat(f"/proc/{d}").st_uid != os.getuid():
                continue
            with open(f"/proc/{d}/comm") as f:
                nome = f.read().strip()
        except OSError:
            continue
        if re.fullmatch(r"borvel(_\d+)?", nome):
            achados.append(int(d))
    return achados


def vivo(pid):
    """The process runs (a zombie has ended)."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            return f.read().rsplit(b")", 1)[1].split()[0] != b"Z"
    except (OSError, IndexError):
        return False


def espera_sem_estranhos(tempo):
    """Waits up to `tempo` seconds until no such process runs; the pids
    still running then."""
    fim = time.monotonic() + tempo
    while True:
        pids = processos_com_o_nome()
        if not pids or time.monotonic() > fim:
            return pids
        time.sleep(0.5)


class Controle:
    """One visible widget from the program's control map."""

    def __init__(self, campos, pid):
        (self.janela, self.titulo, self.nome, self.classe, self.texto, x, y, w, h, foco, marcado) = campos[:11]
        # A greyed control takes no click (maps of older builds say nothing).
        self.habilitado = len(campos) < 12 or campos[11] != "0"
        self.x, self.y, self.largura, self.altura = int(x), int(y), int(w), int(h)
        self.foco = foco == "1"
        # True or False for a radio or check box, None for any other control.
        self.marcado = {"1": True, "0": False}.get(marcado)
        # (row, column) of a table's or list's current cell, None elsewhere.
        atual = campos[12].split(",") if len(campos) > 12 and campos[12] else None
        self.atual = (int(atual[0]), int(atual[1])) if atual else None
        # On a window's own line: the program still means to move the window
        # once the window manager has framed it.
        self.pendente = len(campos) > 13 and campos[13] == "1"
        self.pid = pid

    @property
    def centro(self):
        return self.x + self.largura // 2, self.y + self.altura // 2

    def __repr__(self):
        return (f"<{self.classe} {self.nome!r} {self.texto!r} em {self.x},{self.y} "
                f"{self.largura}x{self.altura} janela {self.titulo!r}>")


class Sessao:
    def __init__(self, nome, build, fonte, artefatos):
        self.nome = nome
        self.build = os.path.abspath(build)
        self.fonte = os.path.abspath(fonte)
        self.bin = os.path.join(self.build, "bin")
        self.artefatos = artefatos
        shutil.rmtree(artefatos, ignore_errors=True)
        os.makedirs(artefatos)
        self.tmp = tempfile.mkdtemp(prefix=f"quorvex-e2e-{nome}-")
        self.home = os.path.join(self.tmp, "home")
        self.settings = os.path.join(self.tmp, "config", "settings.sqlite")
        self.mapa = os.path.join(self.tmp, "mapa")
        os.makedirs(self.home)
        os.makedirs(os.path.dirname(self.settings))
        self.display = None
        self.barramento = None  # the session bus's address, once it runs
        # Variables a scenario adds to the programs' environment (a stand-in
        # sound player, say).
        self.ambiente_extra = {}
        self._reserva = None  # the open lock file that holds this display
        self._filhos = []  # Popen of Xvfb, openbox and the program starts
        # Windows whose place in the map and on the screen disagree: since when.
        self._posicoes_travadas = {}
        # Processes named as the program that belong to no session of this
        # scenario, seen while it ran: the program takes them for windows of
        # its own (another scenario or test running beside this one).
        self.estranhos = set()
        self._fim_vigia = threading.Event()
        self._capturas = 0
        # The chart windows show a running ticker tape unless the user hid
        # it: a scenario that does not look at the tape starts as a user who
        # hid it would, so that the moving text changes no picture it
        # compares. A scenario about the tape sets this to False.
        self.fita_oculta = True
        self._config_preparada = False
        # The index panel opens beside the chart at every start until the
        # user closes it: a scenario that does not look at it starts as a
        # user who closed it, so that it covers nothing the scenario clicks.
        self.indice_oculto = True
        # A window's first start shows the "Médio" pane with the ready-made
        # signal study applied as the chart's strategy: a scenario that does
        # not look at it starts as a user whose windows started before with
        # no auxiliary pane, so that neither the pane nor the strategy's
        # marks change what it clicks or compares. A scenario about the
        # first start sets this to False.
        self.sem_painel_inicial = True
        self.passo_atual = None
        self.log = open(os.path.join(artefatos, "programa.log"), "ab")
        self.sanitizado = build_sanitizado(self.build)
        global FATOR_TEMPO
        FATOR_TEMPO = float(os.environ.get("QUORVEX_E2E_FATOR_TEMPO") or (4.0 if self.sanitizado else 1.0))

    # ----------------------------------------------------------- lifetime
    def __enter__(self):
        return self

    def __exit__(self, tipo, valor, tb):
        self._fim_vigia.set()
        if tipo is not None and tipo is not Esperado and self.estranhos:
            print(f"aviso: outros processos do programa rodaram durante o cenário: {sorted(self.estranhos)}; "
                  "o programa os toma por janelas da sua sessão", flush=True)
        if tipo is not None and tipo is not Esperado and self.display:
            with contextlib.suppress(Exception):
                self.captura("falha")
            with contextlib.suppress(Exception):
                with open(os.path.join(self.artefatos, "controles.txt"), "w") as f:
                    for c in self.controles():
                        f.write(repr(c) + "\n")
        self.encerra_tudo()
        relato = relato_sanitizador(os.path.join(self.artefatos, "programa.log"))
        if relato:
            print(f"o sanitizador relatou (programa.log):\n{relato}", flush=True)
            if tipo is None:
                raise FalhaCenario("o sanitizador relatou um erro do programa")
        return False

    def ambiente_x(self):
        """The environment of the X server, the window manager and the X
        tools: without the program's folders, so that none of them is ever
        taken for a process of the program."""
        env = {k: v for k, v in os.environ.items() if not k.startswith("QUORVEX_")}
        env["DISPLAY"] = self.display or ""
        # Files of the window manager and the tools stay in this scenario's
        # folder, never in the user's, where scenarios side by side would
        # share them.
        env.update({
            "HOME": os.path.join(self.tmp, "usuario-x"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "run-x"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "usuario-x", ".config"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "usuario-x", ".cache"),
            # ImageMagick takes a thread per core for each picture it reads;
            # the scenarios side by side already keep the cores busy.
            "MAGICK_THREAD_LIMIT": "1",
        })
        os.makedirs(env["HOME"], exist_ok=True)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        return env

    def ambiente(self):
        # Nothing of the caller's own program set-up (QUORVEX_RUNTIME would
        # put every scenario's message sockets in one folder).
        env = {k: v for k, v in os.environ.items() if not k.startswith("QUORVEX_")}
        for k in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                  "XDG_CACHE_HOME"):
            env.pop(k, None)
        if self.sanitizado:
            env.update(opcoes_sanitizador(env))
        env.update({
            "DISPLAY": self.display or "",
            "QUORVEX_HOME": self.home,
            "QUORVEX_SETTINGS": self.settings,
            "QUORVEX_BUILD": self.build,
            "QUORVEX_MAPA_CONTROLES": self.mapa,
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "run"),
            "HOME": os.path.join(self.tmp, "usuario"),
            "LANG": "C.UTF-8",
            # mpirun would bind a grid's ranks to the machine's first cores,
            # outside the cores the run was given.
            "OMPI_MCA_hwloc_base_binding_policy": "none",
        })
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if self.barramento:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.barramento
        env.update(self.ambiente_extra)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        os.makedirs(env["HOME"], exist_ok=True)
        return env

    def processos_do_programa(self):
        """Pids of every process of this session's program folder (the
        program's own children run in sessions of their own, so they are
        found by the folder in their environment)."""
        achados = []
        marca = ("QUORVEX_HOME=" + self.home).encode() + b"\0"
        for d in os.listdir("/proc"):
            if not d.isdigit() or int(d) == os.getpid():
                continue
            try:
                with open(f"/proc/{d}/environ", "rb") as f:
                    env = f.read()
                with open(f"/proc/{d}/stat", "rb") as f:
                    estado = f.read().rsplit(b")", 1)[1].split()[0]
            except OSError:
                continue
            if estado != b"Z" and marca in env:
                achados.append(int(d))
        return achados

    def nomes_dos_processos(self):
        nomes = []
        for pid in self.processos_do_programa():
            with contextlib.suppress(OSError):
                with open(f"/proc/{pid}/comm") as f:
                    nomes.append(f.read().strip())
        return sorted(nomes)

    def encerra_tudo(self):
        # The program first (its processes by identity), then X.
        for sinal in (signal.SIGTERM, signal.SIGKILL):
            pids = self.processos_do_programa()
            for pid in pids:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, sinal)
            if pids:
                with contextlib.suppress(FalhaCenario):
                    espera(lambda: not self.processos_do_programa(), 3, "fim dos processos")
        for p in reversed(self._filhos):
            if p.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(3)
                except subprocess.TimeoutExpired:
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self._filhos.clear()
        self._libera_display()
        self.log.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # ----------------------------------------------------------- display
    def _vigia_estranhos(self):
        meus = set()
        while not self._fim_vigia.wait(0.5):
            for pid in processos_com_o_nome():
                if pid in meus or pid in self.estranhos:
                    continue
                if pid in self.processos_do_programa():
                    meus.add(pid)
                else:
                    self.estranhos.add(pid)

    def _reserva_display(self, numero):
        """Holds display `numero` for this scenario while the lock file stays
        open; False when another scenario holds it or a server answers."""
        os.makedirs(PASTA_RESERVAS, exist_ok=True)
        with contextlib.suppress(OSError):
            os.chmod(PASTA_RESERVAS, 0o1777)
        f = open(os.path.join(PASTA_RESERVAS, f"{numero}.lock"), "a")
        try:
            fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            f.close()
            return False
        if _display_responde(numero):
            f.close()
            return False
        self._reserva = f
        return True

    def _libera_display(self):
        if self._reserva:
            self._reserva.close()
            self._reserva = None

    def inicia_display(self):
        threading.Thread(target=self._vigia_estranhos, daemon=True).start()
        # Each scenario runs in a process namespace of its own, where another
        # checkout's Xvfb is invisible: its lock file /tmp/.X<n>-lock names a
        # process this namespace cannot see, so Xvfb's own choice of a free
        # display (-displayfd) takes it for stale and reuses the number. The
        # number is therefore held here with a lock every scenario of the
        # machine shares, and a display someone answers on is never taken.
        for numero in range(PRIMEIRO_DISPLAY, PRIMEIRO_DISPLAY + 400):
            if not self._reserva_display(numero):
                continue
            with contextlib.suppress(OSError):
                os.unlink(f"/tmp/.X{numero}-lock")
            with contextlib.suppress(OSError):
                os.unlink(f"/tmp/.X11-unix/X{numero}")
            # -r: no key repeat. Under load xdotool's release of a key can
            # come later than the repeat delay, and the server would type the
            # key twice ("layout_arquivoo").
            xvfb = subprocess.Popen(
                ["Xvfb", f":{numero}", "-screen", "0", f"{LARGURA_TELA}x{ALTURA_TELA}x24",
                 "-nolisten", "tcp", "-noreset", "-r"],
                env=self.ambiente_x(), stdout=self.log, stderr=self.log, start_new_session=True)
            fim = time.monotonic() + 20
            while xvfb.poll() is None and not _display_responde(numero):
                if time.monotonic() > fim:
                    break
                time.sleep(0.05)
            if xvfb.poll() is None and _display_responde(numero):
                self._filhos.append(xvfb)
                self.display = f":{numero}"
                break
            with contextlib.suppress(OSError):
                xvfb.kill()
            xvfb.wait()
            self._libera_display()
        else:
            raise FalhaCenario("nenhum display livre para o Xvfb")
        self._mapeia_acentos()
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.ambiente_x(), stdout=self.log,
                              stderr=self.log, start_new_session=True)
        self._filhos.append(wm)
        self._gerenciador = wm
        espera(lambda: "window id #" in self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
               20, "o gerenciador de janelas")
        self._inicia_barramento()

    _CONFIG_BARRAMENTO = (
        '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
        ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
        '<busconfig><type>session</type><listen>unix:path={socket}</listen><auth>EXTERNAL</auth>'
        '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>'
        '<allow own="*"/></policy></busconfig>\n')

    def _inicia_barramento(self):
        """The session's own bus, as a desktop session has one. With none,
        the bus library starts one by forking the program from Qt's bus
        thread, and a sanitizer's allocator is not safe across a fork while
        other threads allocate: the child could hang the start. The bus
        starts no service, so nothing but this scenario's programs talks on
        it."""
        pasta = os.path.join(self.tmp, "barramento")
        os.makedirs(pasta, mode=0o700, exist_ok=True)
        socket_ = os.path.join(pasta, "bus")
        config = os.path.join(pasta, "sessao.conf")
        with open(config, "w") as f:
            f.write(self._CONFIG_BARRAMENTO.format(socket=socket_))
        bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork"], env=self.ambiente_x(),
                               stdout=self.log, stderr=self.log, start_new_session=True)
        self._filhos.append(bus)
        espera(lambda: os.path.exists(socket_), 20, "o barramento de sessão")
        self.barramento = f"unix:path={socket_}"

    @contextlib.contextmanager
    def gerenciador_lento(self, segundos):
        """The window manager stalls (a loaded machine): it frames and maps
        nothing while the block runs and for `segundos` after it."""
        os.kill(self._gerenciador.pid, signal.SIGSTOP)
        try:
            yield
            time.sleep(segundos)
        finally:
            os.kill(self._gerenciador.pid, signal.SIGCONT)

    # Keys of the display's map that no scenario presses, for the accented
    # letters a Portuguese text holds.
    _TECLAS_ACENTOS = (191, 192, 193, 194, 195, 196, 197, 199, 200, 201, 202, 248, 249)
    _ACENTOS = ("aacute Aacute", "agrave Agrave", "acircumflex Acircumflex", "atilde Atilde",
                "eacute Eacute", "ecircumflex Ecircumflex", "iacute Iacute", "oacute Oacute",
                "ocircumflex Ocircumflex", "otilde Otilde", "uacute Uacute", "ccedilla Ccedilla",
                "masculine ordfeminine")

    def _mapeia_acentos(self):
        """Gives each accented letter a key of its own. xdotool types a letter
        the map lacks by binding it to a spare key for the moment of the key
        press; under load the program reads the key after that binding is
        undone and gets another letter ("Tendncia")."""
        linhas = [f"keycode {k} = {s}" for k, s in zip(self._TECLAS_ACENTOS, self._ACENTOS)]
        self._x(["xmodmap", *[a for l in linhas for a in ("-e", l)]], verifica=True)

    def _x(self, argv, verifica=False):
        r = subprocess.run(argv, env=self.ambiente_x(), capture_output=True, text=True, timeout=30)
        if verifica and r.returncode != 0:
            raise FalhaCenario(f"{' '.join(argv)} falhou: {r.stderr.strip()}")
        return r.stdout

    def xdotool(self, *args):
        return self._x(["xdotool", *map(str, args)])

    # ----------------------------------------------------------- program
    def prepara_pasta(self):
        """The demo data, as the run command prepares a new program folder."""
        r = subprocess.run([os.path.join(self.bin, "cria_demo")], env=self.ambiente(), capture_output=True,
                           text=True, timeout=120)
        if r.returncode not in (0, 3):
            raise FalhaCenario(f"cria_demo falhou: {r.stderr}")

    def inicia(self, *args, pelo_comando=True):
        """Starts the program: through the run command (which prepares the
        folder and starts borvel) or, with pelo_comando False, borvel alone."""
        # While iterating on a partly built tree, QUORVEX_E2E_SEM_COMANDO=1
        # skips the run command's build step: the folder is prepared as it
        # prepares it and borvel starts alone.
        if pelo_comando and os.environ.get("QUORVEX_E2E_SEM_COMANDO"):
            pelo_comando = False
            self.prepara_pasta()
        # Only before the first start: a scenario that then replaces or
        # deletes the settings store starts the program on what it left.
        if not self._config_preparada:
            self._config_preparada = True
            if self.indice_oculto and self.config("Pref", "mnuIBOV") is None:
                self.grava_config("Pref", "mnuIBOV", "1")
            if self.fita_oculta:
                for n in range(1, 11):
                    if self.config("Pref", f"Ticker-{n}") is None:
                        self.grava_config("Pref", f"Ticker-{n}", "False")
            if self.sem_painel_inicial and self.config("Pref", "Graf2") is None:
                for n in range(1, 11):
                    if self.config("Pref", f"{n}-1-Graf2") is None:
                        self.grava_config("Pref", f"{n}-1-Graf2", "0")
                        # What that earlier first start stored for pane 0.
                        if self.config("P2(0)", f"{n}-1") is None:
                            self.grava_config("P2(0)", f"{n}-1", ESTUDO_PAINEL_INICIAL)
        if pelo_comando:
            argv = ["bash", os.path.join(self.fonte, "scripts", "run.sh"), *args]
        else:
            argv = [os.path.join(self.bin, "borvel"), *args]
        p = subprocess.Popen(argv, env=self.ambiente(), stdout=self.log, stderr=self.log, cwd=self.tmp,
                             start_new_session=True)
        self._filhos.append(p)
        return p

    def servico_web(self, *contas, roteiro="", argumentos=()):
        """Starts the stand-in of the service (tools/servidor_web) on a port
        the system gives, with the login accounts "cpf:senha", the further
        command-line `argumentos` and the scripted replies of `roteiro` (its
        lines as the stand-in reads them), and points the program's service
        site and main site at it, as a user who sets the servers would.
        Gives its base address."""
        arquivo = os.path.join(self.tmp, "roteiro_servico.txt")
        with open(arquivo, "w") as f:
            f.write(roteiro)
        saida = os.path.join(self.artefatos, "servico_web.log")
        argv = [os.path.join(self.build, "tools", "servidor_web", "servidor_web_teste"), "-p", "0"]
        for conta in contas:
            argv += ["-l", conta]
        argv += list(argumentos)
        argv.append(arquivo)
        with open(saida, "wb") as log:
            p = subprocess.Popen(argv, stdout=log, stderr=log, cwd=self.tmp, start_new_session=True)
        self._filhos.append(p)

        def base():
            with open(saida) as f:
                primeira = f.readline().strip()
            return primeira if primeira.startswith("http://") else None
        endereco = espera(base, 15, "o endereço do serviço substituto")
        self.grava_config("Servidores", "SiteServicoPadrao", endereco)
        self.grava_config("Servidores", "SitePrincipal", endereco)
        return endereco

    def pedidos_servico(self):
        """The requests the stand-in service received, "GET <target>" each."""
        with open(os.path.join(self.artefatos, "servico_web.log")) as f:
            return [linha.strip() for linha in f.readlines()[1:] if linha.strip()]

    # ----------------------------------------------------------- windows
    def janelas(self, padrao):
        """Ids of the visible windows whose title matches the pattern."""
        saida = self.xdotool("search", "--onlyvisible", "--name", padrao)
        return [int(x) for x in saida.split()]

    def titulo(self, janela):
        return self.xdotool("getwindowname", janela).rstrip("\n")

    def titulos(self):
        return [self.titulo(j) for j in self.janelas(".")]

    def espera_janela(self, padrao, tempo=20):
        """The id of the first visible window whose title matches."""
        ids = espera(lambda: self.janelas(padrao), tempo,
                     f"janela com título /{padrao}/ (há: {self._titulos_seguros()})")
        return ids[0]

    def espera_sem_janela(self, padrao, tempo=15):
        espera(lambda: not self.janelas(padrao), tempo, f"fechar a janela /{padrao}/")

    def _titulos_seguros(self):
        with contextlib.suppress(Exception):
            return self.titulos()
        return []

    def geometria(self, janela, saida=None):
        """x, y, width, height of the window's client area on the screen."""
        # xwininfo, not xdotool: xdotool's position of a window inside a
        # window manager's frame is off by the frame.
        saida = saida or self._x(["xwininfo", "-id", str(janela)])
        v = {}
        for chave, nome in (("X", "Absolute upper-left X"), ("Y", "Absolute upper-left Y"), ("W", "Width"),
                            ("H", "Height")):
            m = re.search(rf"^\s*{nome}:\s*(-?\d+)", saida, re.M)
            if not m:
                raise FalhaCenario(f"janela {janela} sem geometria: {saida.strip()}")
            v[chave] = int(m.group(1))
        return v["X"], v["Y"], v["W"], v["H"]

    def gerida(self, janela):
        """Whether the window manager has taken the window in (framed it):
        until then it may still move the window to make room for its frame."""
        return "_NET_FRAME_EXTENTS(CARDINAL)" in self._x(["xprop", "-id", str(janela), "_NET_FRAME_EXTENTS"])

    def assentada(self, janela):
        """Whether the window is where it will stay: framed by the window
        manager, with no placement of the program's own still to come, and
        shown where the program's map says it is."""
        if not self.gerida(janela):
            return False
        topo = [c for c in self.controles() if c.topo and c.janela == str(janela)]
        return bool(topo) and self._no_lugar(topo[0], topo)

    def ativa(self, janela):
        """Brings the window up and waits until it is the active one. Under
        load the window manager can still be handing the focus to a window
        that has just closed over it and refuse the request: asked again,
        as a user would click on it again."""
        pedido = [time.monotonic()]

        def ativa_ja():
            if self.xdotool("getactivewindow").strip() == str(janela):
                return True
            if time.monotonic() - pedido[0] > 2:
                self.xdotool("windowactivate", janela)
                pedido[0] = time.monotonic()
            return False
        self.xdotool("windowactivate", "--sync", janela)
        espera(ativa_ja, 5, "janela ativa")

    def redimensiona(self, janela, largura, altura):
        self.xdotool("windowsize", "--sync", janela, largura, altura)

    def alterna_maximizada(self, janela):
        """A double click on the title bar, as openbox maximises."""
        x, y, w, _ = self.geometria(janela)
        topo = self._bordas(janela)[2]
        self.aponta(x + w // 3, y - max(4, topo // 2))
        self.xdotool("click", "--repeat", "2", "--delay", "80", "1")

    def maximizada(self, janela):
        estado = self._x(["xprop", "-id", str(janela), "_NET_WM_STATE"])
        return "MAXIMIZED_VERT" in estado and "MAXIMIZED_HORZ" in estado

    def minimizada(self, janela):
        estado = self._x(["xprop", "-id", str(janela), "_NET_WM_STATE"])
        return "_NET_WM_STATE_HIDDEN" in estado

    def _bordas(self, janela):
        saida = self._x(["xprop", "-id", str(janela), "_NET_FRAME_EXTENTS"])
        numeros = [int(n) for n in re.findall(r"\d+", saida.split("=", 1)[-1])]
        return numeros if len(numeros) == 4 else [0, 0, 20, 0]

    def moldura(self, janela):
        """The window's outer rectangle, the window manager's frame included:
        x, y, width, height."""
        x, y, w, h = self.geometria(janela)
        esquerda, direita, topo, base = self._bordas(janela)
        return x - esquerda, y - topo, w + esquerda + direita, h + topo + base

    def fecha_pelo_x(self, janela):
        """A click on the close button of the window's title bar."""
        x, y, w, _ = self.geometria(janela)
        _, direita, topo, _ = self._bordas(janela)
        self.aponta(x + w + direita - 10, y - max(4, topo // 2))
        self.xdotool("click", "1")

    # ----------------------------------------------------------- controls
    def controles(self):
        lista = []
        for arq in glob.glob(os.path.join(self.mapa, "*.tsv")):
            pid = int(os.path.basename(arq).split(".")[0])
            # The last map of a process that has ended shows nothing.
            if not vivo(pid):
                continue
            try:
                with open(arq, encoding="utf-8") as f:
                    linhas = f.read().splitlines()
            except OSError:
                continue
            vistas = set()
            for l in linhas:
                campos = l.split("\t")
                if len(campos) in (11, 12, 13, 14):
                    c = Controle(campos, pid)
                    # Each window's first line is the window itself.
                    c.topo = c.janela not in vistas
                    vistas.add(c.janela)
                    lista.append(c)
        return lista

    def instante_mapa(self):
        """When the program last wrote its control map (time.time() scale;
        0 before any). The map is written a moment after any window or
        control was shown, hidden, moved, resized, repainted or focused."""
        instantes = [0.0]
        for arq in glob.glob(os.path.join(self.mapa, "*.tsv")):
            with contextlib.suppress(OSError, ValueError):
                if vivo(int(os.path.basename(arq).split(".")[0])):
                    instantes.append(os.stat(arq).st_mtime)
        return max(instantes)

    def espera_mapa_apos(self, instante, tempo=10, condicao=None, descricao="o mapa de controles regravado"):
        """Waits until the program has written its control map after
        `instante` (time.time()) -- its event loop has handled what was
        pending then, paints included -- and, given `condicao`, until that
        holds as well on the new map."""
        def ok():
            if self.instante_mapa() <= instante:
                return False
            return condicao() if condicao else True
        return espera(ok, tempo, descricao)

    def _no_lugar(self, controle, lista):
        """The map was written with the control's window where the screen
        shows it now (a window the window manager has just placed or
        resized is written again a moment later)."""
        janela = [c for c in lista if c.topo and c.janela == controle.janela and c.pid == controle.pid]
        if not janela:
            return False
        try:
            info = self._x(["xwininfo", "-children", "-stats", "-id", controle.janela])
            atual = self.geometria(int(controle.janela), info)
        except FalhaCenario:
            return False
        j = janela[0]
        # A window the window manager has not framed yet (its parent is still
        # the root) is about to move by its frame: a click now would be
        # replayed after the move, onto whatever then lies under the
        # pointer. Menus and other popups are never framed. A window not
        # mapped yet takes no click at all.
        pai = re.search(r"^\s*Parent window id:.*$", info, re.M)
        solta = pai is not None and "(the root window)" in pai.group(0)
        pronta = "IsViewable" in info and not (solta and "Override Redirect State: no" in info)
        if j.pendente or (j.x, j.y, j.largura, j.altura) != atual:
            if pronta and not j.pendente and not solta:
                self._destrava_posicao(controle.janela, (j.x, j.y, j.largura, j.altura), atual)
            return False
        self._posicoes_travadas.pop(controle.janela, None)
        return pronta

    def _fora_do_lugar(self, criterios):
        """Why the controls that match stand where no click may go yet: the
        map's and the screen's place of their windows, as a failure says."""
        lista = self.controles()
        ditos = []
        for c in [c for c in self.procura(**criterios) if c.habilitado][:3]:
            topo = [t for t in lista if t.topo and t.janela == c.janela and t.pid == c.pid]
            try:
                info = self._x(["xwininfo", "-children", "-stats", "-id", c.janela])
                tela = self.geometria(int(c.janela), info)
                pai = re.search(r"^\s*Parent window id:(.*)$", info, re.M)
                estado = re.search(r"^\s*Map State:(.*)$", info, re.M)
                na_tela = f"na tela {tela}, pai{pai.group(1) if pai else '?'},{estado.group(1) if estado else '?'}"
            except FalhaCenario as e:
                na_tela = f"sem janela na tela ({e})"
            no_mapa = f"{(topo[0].x, topo[0].y, topo[0].largura, topo[0].altura)}" if topo else "sem linha"
            ditos.append(f"{c!r}: janela no mapa {no_mapa}{' pendente' if topo and topo[0].pendente else ''}, "
                         f"{na_tela}")
        return "; ".join(ditos) or "nenhum controle assim no mapa"

    def _destrava_posicao(self, janela, no_mapa, na_tela):
        """Under load Qt can miss the window manager's last move of a framed
        window: the window stays where the screen shows it while the
        program keeps its former place (so its own popups would open off
        it), and the map never matches. Once the same mismatch of place
        alone has lasted a while, the window is moved by a pixel, as a user
        would nudge it: the move's notice reaches the program again."""
        if no_mapa[2:] != na_tela[2:]:
            return
        chave = (no_mapa, na_tela)
        desde = self._posicoes_travadas.setdefault(janela, (chave, time.monotonic()))
        if desde[0] != chave:
            self._posicoes_travadas[janela] = (chave, time.monotonic())
            return
        if time.monotonic() - desde[1] < 3 * fator_tempo():
            return
        self._posicoes_travadas.pop(janela, None)
        esquerda, topo = self._bordas(int(janela))[0], self._bordas(int(janela))[2]
        self.xdotool("windowmove", janela, na_tela[0] - esquerda + 1, na_tela[1] - topo)

    def procura(self, nome=None, texto=None, classe=None, titulo=None, no_lugar=False, na_tela=False,
                marcado=None):
        """Visible controls that match every criterion given (texto and
        titulo are regular expressions; the "&" of access keys is ignored;
        marcado True or False: a check box or option button so marked).
        With no_lugar, only controls whose window sits where the map says;
        with na_tela, only controls wholly inside the screen (a control
        below the screen's edge is shown to nobody)."""
        achados = []
        lista = self.controles()
        for c in lista:
            if nome is not None and c.nome != nome:
                continue
            if classe is not None and c.classe != classe:
                continue
            if texto is not None and not re.search(texto, c.texto.replace("&", "")):
                continue
            if titulo is not None and not re.search(titulo, c.titulo):
                continue
            if marcado is not None and c.marcado is not marcado:
                continue
            if c.largura <= 0 or c.altura <= 0:
                continue
            if na_tela and not (c.x >= 0 and c.y >= 0 and c.x + c.largura <= LARGURA_TELA and
                                c.y + c.altura <= ALTURA_TELA):
                continue
            if no_lugar and not self._no_lugar(c, lista):
                continue
            achados.append(c)
        return achados

    def espera_controle(self, tempo=15, **criterios):
        achados = espera(lambda: self.procura(**criterios), tempo, f"controle {criterios}")
        return achados[0]

    def clica(self, controle=None, botao=1, duplo=False, **criterios):
        """A click at the middle of a control, given or looked up by the
        criteria of procura, once its window is where the map says."""
        # As a user, it waits until the control can take the click (a window
        # that is busy greys its controls).
        if controle is None:
            try:
                controle = espera(lambda: [c for c in self.procura(no_lugar=True, **criterios) if c.habilitado], 15,
                                  f"controle {criterios} habilitado")[0]
            except FalhaCenario as e:
                raise FalhaCenario(f"{e}; {self._fora_do_lugar(criterios)}") from None
        else:
            alvo = controle

            def atual():
                for c in self.procura(nome=alvo.nome or None, classe=alvo.classe, no_lugar=True):
                    if c.janela == alvo.janela and (alvo.nome or c.texto == alvo.texto) and c.habilitado:
                        return c
                return None
            controle = espera(atual, 15, f"controle {alvo} no lugar e habilitado")
        x, y = controle.centro
        self.aponta(x, y)
        extra = ["--repeat", "2", "--delay", "80"] if duplo else []
        self.xdotool("click", *extra, botao)
        return controle

    def visivel(self, janela):
        """The window still exists and is viewable."""
        return "IsViewable" in self._x(["xwininfo", "-id", str(janela)])

    def _janela_propria(self, controle, lista):
        """The id of the innermost window holding the control: a box made
        over a window is listed in the map under that window too."""
        lugar = (controle.nome, controle.classe, controle.x, controle.y, controle.largura, controle.altura)
        areas = {c.janela: c.largura * c.altura for c in lista if c.topo and c.pid == controle.pid}
        mesmo = [c.janela for c in lista if c.pid == controle.pid and
                 (c.nome, c.classe, c.x, c.y, c.largura, c.altura) == lugar and c.janela in areas]
        return int(min(mesmo, key=areas.get, default=controle.janela))

    def clica_ate(self, condicao, descricao, tempo=15, **criterios):
        """Clicks a control (found by the criteria of procura) until
        `condicao` holds, and returns what it gave. Under load the window
        manager can take a click on a window that a menu or box has just
        given back for itself: while the condition still fails on a map the
        program wrote after the click, a user clicks once more. Only for a
        click whose effect the condition sees as soon as the program handled
        it (a toggle's second click would undo the first)."""
        prazo = Prazo(tempo)
        while True:
            instante = time.time()
            self.clica(**criterios)
            try:
                return self.espera_mapa_apos(instante, 5, condicao, descricao)
            except FalhaCenario:
                if prazo.passou():
                    raise
            feito = condicao()
            if feito:
                return feito

    def marca_caixa(self, tempo=15, **criterios):
        """Ticks a check box (found by the criteria of procura) by a click
        and waits until the map shows it ticked. Under load the window
        manager can take the first click on a window that has just opened
        for itself (as in responde_caixa): while the box stays unticked on a
        map the program wrote after the click, a user clicks once more. A
        box ticked already is left as it is."""
        prazo = Prazo(tempo)

        def marcado():
            achados = self.procura(**criterios)
            return bool(achados) and achados[0].marcado

        if marcado():
            return
        while True:
            instante = time.time()
            # On the box itself, at the left: the middle of a wide check
            # box control can be past its text, where a click ticks nothing.
            c = espera(lambda: [c for c in self.procura(no_lugar=True, **criterios) if c.habilitado], 15,
                       f"controle {criterios} habilitado")[0]
            self.aponta(c.x + 8, c.y + c.altura // 2)
            self.xdotool("click", 1)
            try:
                # The click handled (the map written after it) and a moment
                # more for a click still on its way.
                self.espera_mapa_apos(instante, 5, marcado, f"caixa {criterios} marcada")
                return
            except FalhaCenario:
                if prazo.passou():
                    raise
            if marcado():
                return

    def responde_caixa(self, botao="^OK$", titulo=None, tempo=15):
        """Answers a message box with its button, by a click, until that box
        is gone. Under load the window manager can take the first click on a
        box that has just opened, or that another window's closing has just
        made active, for itself: while the box stays open with the button
        there, a user clicks once more."""
        criterios = {"texto": botao, "classe": "QPushButton"}
        if titulo is not None:
            criterios["titulo"] = titulo

        def botoes():
            lista = self.controles()
            return [(c, self._janela_propria(c, lista)) for c in self.procura(no_lugar=True, **criterios)
                    if c.habilitado]
        alvo, caixa = espera(botoes, 15, f"controle {criterios} habilitado")[0]
        self.clica(alvo)
        prazo = Prazo(tempo)
        while True:
            try:
                espera(lambda: not self.visivel(caixa), 5, f"fechar a caixa {self.titulo(caixa)!r}")
                return
            except FalhaCenario:
                if prazo.passou():
                    raise
            de_novo = [c for c, j in botoes() if j == caixa and c.pid == alvo.pid]
            if de_novo:
                self.clica(de_novo[0])

    def aponta(self, x, y):
        """Moves the pointer there and waits until it is there (xdotool's
        own wait never ends when the pointer already is)."""
        onde = self.xdotool("getmouselocation", "--shell")
        v = dict(l.split("=", 1) for l in onde.split() if "=" in l)
        if (v.get("X"), v.get("Y")) != (str(x), str(y)):
            self.xdotool("mousemove", "--sync", x, y)

    def focado(self):
        """The control that has the keyboard focus, per the map."""
        f = [c for c in self.controles() if c.foco]
        return f[0] if f else None

    def espera_foco(self, tempo=10, **criterios):
        def ok():
            c = self.focado()
            return c if c and all(getattr(c, k) == v for k, v in criterios.items()) else None
        return espera(ok, tempo, f"foco em {criterios}")

    def digita(self, texto):
        """Types into the focused window, key by key."""
        self.xdotool("type", "--delay", "40", texto)

    def tecla(self, *teclas):
        """Keys as xdotool names them: Return, Escape, plus, shift+Left..."""
        self.xdotool("key", "--delay", "60", *teclas)

    # ----------------------------------------------------------- screen
    def pasta_capturas_docs(self):
        """docs/capturas of the source tree when QUORVEX_E2E_DOCS=1 asks the
        scenarios to refresh the documentation's screenshots; otherwise None,
        so an ordinary run never writes into the source tree."""
        if os.environ.get("QUORVEX_E2E_DOCS") != "1":
            return None
        pasta = os.path.join(self.fonte, "docs", "capturas")
        return pasta if os.path.isdir(pasta) else None

    def captura(self, nome):
        """A PNG of the whole screen, kept in the artefacts folder."""
        self._capturas += 1
        caminho = os.path.join(self.artefatos, f"{self._capturas:02d}-{nome}.png")
        self._x(["import", "-window", "root", caminho], verifica=True)
        return caminho

    def captura_janela(self, janela, nome):
        self._capturas += 1
        caminho = os.path.join(self.artefatos, f"{self._capturas:02d}-{nome}.png")
        self._x(["import", "-window", str(janela), caminho], verifica=True)
        return caminho

    def cores(self, png):
        """How many distinct colours the picture has."""
        return int(self._x(["identify", "-format", "%k", png], verifica=True).strip() or 0)

    def nao_vazia(self, png, minimo=16):
        n = self.cores(png)
        if n < minimo:
            raise FalhaCenario(f"{os.path.basename(png)} parece vazia ({n} cores)")

    def pixels_da_cor(self, png, controle, cor, de=0.0, ate=1.0):
        """Pixels of one colour ("#RRGGBB") in a band of a control (fractions
        de..ate of its height) on a screen capture."""
        y0 = controle.y + int(controle.altura * de)
        altura = max(1, int(controle.altura * (ate - de)))
        saida = self._x(["convert", png, "-crop", f"{controle.largura}x{altura}+{controle.x}+{y0}", "+repage",
                         "-alpha", "off", "-fill", "black", "+opaque", cor, "-fill", "white", "-opaque", cor,
                         "-format", "%[fx:round(mean*w*h)]", "info:"], verifica=True)
        return int(float(saida.strip() or 0))

    def pixels_diferentes(self, a, b):
        r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True,
                           env=self.ambiente_x(), timeout=60)
        m = re.match(r"\s*([\d.e+]+)", r.stderr)
        if not m:
            raise FalhaCenario(f"compare falhou: {r.stderr.strip()}")
        return int(float(m.group(1)))

    def espera_mudanca(self, janela, antes, nome, tempo=10, minimo=200):
        """Waits until the window looks different from the picture `antes`;
        the new picture's path."""
        ultimo = [None]

        def mudou():
            ultimo[0] = self.captura_janela(janela, nome)
            if self.pixels_diferentes(antes, ultimo[0]) >= minimo:
                return ultimo[0]
            os.remove(ultimo[0])
            self._capturas -= 1
            return None
        return espera(mudou, tempo, f"a janela mudar ({nome})", intervalo=0.3)

    # ----------------------------------------------------------- stored data
    def config(self, secao, chave, aplicacao="Quorvex"):
        """A value of the settings store, read as another process would;
        None when absent."""
        if not os.path.exists(self.settings):
            return None
        with contextlib.closing(sqlite3.connect(f"file:{self.settings}?mode=ro", uri=True, timeout=5)) as c:
            linha = c.execute(
                "SELECT valor FROM configuracao WHERE aplicacao_n=lower(?) AND secao_n=lower(?) AND "
                "chave_n=lower(?)", (aplicacao, secao, chave)).fetchone()
        return linha[0] if linha else None

    def grava_config(self, secao, chave, valor, aplicacao="Quorvex"):
        """Writes a value into the settings store, as an earlier session of
        the program left it (for a store prepared before the start)."""
        os.makedirs(os.path.dirname(self.settings), exist_ok=True)
        with contextlib.closing(sqlite3.connect(self.settings, timeout=5)) as c, c:
            c.execute(
                "CREATE TABLE IF NOT EXISTS configuracao(ordem INTEGER PRIMARY KEY, aplicacao TEXT NOT NULL, "
                "secao TEXT NOT NULL, chave TEXT NOT NULL, valor TEXT NOT NULL, aplicacao_n TEXT NOT NULL, "
                "secao_n TEXT NOT NULL, chave_n TEXT NOT NULL, UNIQUE(aplicacao_n, secao_n, chave_n))")
            # The store looks names up folded; these are plain ASCII names.
            c.execute(
                "INSERT INTO configuracao(aplicacao, secao, chave, valor, aplicacao_n, secao_n, chave_n) "
                "VALUES(?, ?, ?, ?, lower(?), lower(?), lower(?)) "
                "ON CONFLICT(aplicacao_n, secao_n, chave_n) DO UPDATE SET valor=excluded.valor",
                (aplicacao, secao, chave, valor, aplicacao, secao, chave))

    def consulta(self, arquivo, sql, params=()):
        """Rows of a query on a database of the program folder."""
        caminho = os.path.join(self.home, arquivo)
        with contextlib.closing(sqlite3.connect(f"file:{caminho}?mode=ro", uri=True, timeout=5)) as c:
            return c.execute(sql, params).fetchall()

    # ----------------------------------------------------------- steps
    @contextlib.contextmanager
    def passo(self, descricao):
        """One user step: reported, and its failure names it."""
        self.passo_atual = descricao
        inicio = time.monotonic()
        print(f"  - {descricao}", flush=True)
        try:
            yield
        except AssertionError as e:
            raise FalhaCenario(f"passo '{descricao}': {e}") from None
        print(f"    ok ({time.monotonic() - inicio:.1f} s)", flush=True)


# --------------------------------------------------------------- shared paths
def abre_offline(s, pelo_comando=True):
    """From a fresh folder to the first chart: the launcher, OFF - LINE, and
    the chart window of IBOV; the chart window's id."""
    s.inicia(pelo_comando=pelo_comando)
    s.espera_janela("^Quorvex$", 60)
    s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
    janela = s.espera_janela(r"^IBOV \(D\) - ", 30)
    s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    return janela


def espera_lampada(s, nome, cor, descricao):
    """Waits until the chart's connection lamp shows `cor`; keeps only the
    screenshot that showed it (named `nome`)."""
    def acesa():
        png = s.captura(nome)
        if s.pixels_da_cor(png, s.espera_controle(nome="shpON0", na_tela=True), cor) > 10:
            return True
        os.remove(png)
        s._capturas -= 1
        return False
    espera(acesa, 30, descricao, intervalo=0.5)


def digita_login(s, cpf, senha, login="^Login - Quorvex$", espera_fechar=True, no_enter=None):
    """In the open login window: the CPF, Enter, the password the service
    then asks for, Enter (inside the context `no_enter`, if given); waits
    for the login window to close unless what follows the access is looked
    at by the caller."""
    s.clica(nome="txtLogin", titulo=login)
    s.espera_foco(nome="txtLogin")
    s.digita(cpf)
    s.tecla("Return")
    s.espera_controle(nome="txtSenha", titulo=login, na_tela=True)
    s.clica(nome="txtSenha", titulo=login)
    s.espera_foco(nome="txtSenha")
    s.digita(senha)
    with no_enter or contextlib.nullcontext():
        s.tecla("Return")
    if espera_fechar:
        s.espera_sem_janela(login, 20)


def alimentador_na_pasta(s):
    """The stand-in quote feeder in the program folder as zqfeeder.exe, the
    program's chart starts it on-line, with an empty script that the
    scenario appends its records to; the script's path."""
    alimentador = os.path.join(s.home, "zqfeeder.exe")
    shutil.copy(os.path.join(s.build, "tools", "zqfeeder", "zqfeeder"), alimentador)
    os.chmod(alimentador, 0o755)
    roteiro = os.path.join(s.home, "zqfeeder.roteiro")
    open(roteiro, "w").close()
    return roteiro


def conecta_pelo_menu(s, janela, base, cpf, senha):
    """From an off-line chart: Arquivo > Conectar (ON-LINE), "Sim" and the
    login; the id of the on-line chart window of IBOV on the stand-in
    service at `base`."""
    escolhe_menu(s, janela, 0, "mnuArquivo0")
    s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
    s.responde_caixa("^Sim$")
    s.espera_janela("^Login - Quorvex$", 30)
    digita_login(s, cpf, senha)
    return espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                  f"gráfico on-line (há {s.titulos()})")[0]


def responde(s, titulo, valor, espera_fechar=True):
    """Replaces the proposed value of the input box titled `titulo` and
    confirms it; waits for the box to close unless a refusal is expected to
    keep it (or another box of that title) on screen."""
    s.espera_janela(f"^{titulo}$", 15)
    s.espera_controle(classe="QLineEdit", titulo=f"^{titulo}$")
    s.tecla("ctrl+a")
    s.digita(valor)
    s.tecla("Return")
    if espera_fechar:
        s.espera_sem_janela(f"^{titulo}$")


def substitui_texto(s, janela, nome, texto):
    """Clicks the window's box of that name, replaces its text once the box
    has the keyboard, and presses Enter."""
    prazo = Prazo(20)
    while True:
        s.ativa(janela)
        s.clica(s.espera_controle(nome=nome))
        # Under load the window manager can take the click for itself, as in
        # closing the program, or it can land beside the box (on a menu
        # label of the title strip, which opens its menu): a user closes
        # what opened and clicks once more.
        try:
            espera(lambda: s.procura(classe="QMenu") or getattr(s.focado(), "nome", None) == nome, 5,
                   f"foco em {nome}")
            if not s.procura(classe="QMenu"):
                break
            s.tecla("Escape")
            espera(lambda: not s.procura(classe="QMenu"), 5, "o menu fechar")
        except FalhaCenario:
            pass
        if prazo.passou():
            raise FalhaCenario(f"o clique em {nome} não lhe deu o teclado (foco em {s.focado()})")
    # The text selected with End and Shift+Home, not Ctrl+A: a box the
    # window itself put the focus in (its start, a menu that closed) leaves
    # Ctrl+A to the window's shortcut ("Abrir Layout"), and the map cannot
    # tell that focus from a click's.
    s.tecla("End", "shift+Home")
    s.digita(texto)
    s.tecla("Return")


def digita_caminho(s, titulo, caminho):
    """Types the whole path into the file dialog titled `titulo` and presses
    Enter once the name box shows it. Under load the dialog can put its
    suggested name into the box (selected) while the path is being typed,
    and the keys before that are lost: a user who sees another text in the
    box types the path again."""
    s.espera_janela(f"^{re.escape(titulo)}$", 60)

    def caixa():
        # The dialog's own name box: the map lists a dialog's controls under
        # the window it was opened over too.
        lista = s.controles()
        f = next((c for c in lista if c.foco), None)
        if not f or f.classe != "QLineEdit":
            return None
        return f if s._janela_propria(f, lista) in s.janelas(f"^{re.escape(titulo)}$") else None
    prazo = Prazo(15)
    while True:
        espera(caixa, 10, f"a caixa do nome de {titulo!r} com o teclado")
        s.tecla("ctrl+a")
        s.digita(caminho)
        try:
            espera(lambda: getattr(caixa(), "texto", None) == caminho, 3, f"o nome {caminho!r} na caixa")
            break
        except FalhaCenario:
            if prazo.passou():
                raise
    s.tecla("Return")
    s.espera_sem_janela(f"^{re.escape(titulo)}$")


def abre_simbolo(s, janela, simbolo):
    """Replaces the text of the "Ativo" box and presses Enter."""
    substitui_texto(s, janela, "txtTicker", simbolo)


def fecha_programa(s, janela):
    """The chart window's X, "Sim" to the question, and the program ends
    with no process left. The window is brought up first: a window that
    has just closed over it may still hold that spot of the screen."""
    s.ativa(janela)
    s.fecha_pelo_x(janela)
    # Under load the window manager can still be moving the focus from a
    # window that has just closed and take the click for itself: a user
    # would click once more.
    try:
        s.espera_janela("^Pergunta$", 8)
    except FalhaCenario:
        s.ativa(janela)
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
    s.responde_caixa("^Sim$")
    espera(lambda: not s.processos_do_programa(), 20,
           f"o programa terminar (restam {s.nomes_dos_processos()})")


# --------------------------------------------------------------- menus
# The menus the chart's menu labels lblMnu0 to lblMnu8 open, in order
# (" Arquivo ", " Análise ", " Carteira ", " Desenhar ", " Estudos ",
# " Estratégias & Robô ", " Indicadores ", " Manutenção ", " Ajuda ").
MENUS_DOS_ROTULOS = ["a1", "mnuAg", "a2", "a3", "a4", "a5", "a6", "a7", "a8"]


def abre_menu(s, janela, rotulo):
    """Clicks menu label `rotulo` (0 to 8) of the chart window and waits
    for its menu; gives the menu's control."""
    s.ativa(janela)
    if not s.procura(nome=f"lblMnu{rotulo}"):
        # The labels take the title's place once the pointer passes over
        # the title strip.
        def mostrados():
            # The strip is found again at each try: a window the window
            # manager has just framed moves after the first map reads it.
            x, y = s.espera_controle(nome="picTit").centro
            # From below into the strip, so that the strip sees the pointer
            # enter and move.
            s.aponta(x, y + 120)
            s.aponta(x, y)
            s.aponta(x + 5, y)
            fim = time.monotonic() + 1.5
            while time.monotonic() < fim:
                if s.procura(nome=f"lblMnu{rotulo}"):
                    return True
                time.sleep(0.1)
            return False
        espera(mostrados, 15, "os rótulos de menu")
    s.clica(nome=f"lblMnu{rotulo}")
    fim = time.monotonic() + 5
    while time.monotonic() < fim and not s.procura(nome=MENUS_DOS_ROTULOS[rotulo], classe="QMenu"):
        time.sleep(0.1)
    if not s.procura(nome=MENUS_DOS_ROTULOS[rotulo], classe="QMenu"):
        # Under load the first click can go to a list box's popup closing or
        # to the window manager: the label is clicked once more.
        s.clica(nome=f"lblMnu{rotulo}")
    return s.espera_controle(nome=MENUS_DOS_ROTULOS[rotulo], classe="QMenu")


def escolhe_menu(s, janela, rotulo, *itens):
    """Chooses a menu item as a user does: clicks the chart's menu label,
    then each item of the path at the place the open menu shows it. Items
    are named as the program names them: the item's name followed by its
    index ("mnuArquivo9", "mnu4Grafmon0"), or the name alone for an item
    outside an array ("mnuFundoPreto"). An item that opens a sub-menu
    opens it; the last one runs its command."""
    abre_menu(s, janela, rotulo)
    for nome in itens:
        s.clica(s.espera_controle(nome=nome, classe="QAction"))
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
