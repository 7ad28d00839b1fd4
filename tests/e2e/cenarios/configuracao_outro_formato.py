"""A settings store of another layout (an SQLite file without the program's
table) is moved aside and a new one created, used from then on; the quote
database stays as it was."""
import contextlib
import glob
import os
import sqlite3

from quorvex_e2e import abre_offline, fecha_programa


def cotacoes(s):
    return s.consulta("borvel.mdb", "SELECT COUNT(*) FROM tblCot")[0][0]


def movidos(s):
    return [m for m in glob.glob(s.settings + ".corrompido-*") if not m.endswith(("-wal", "-shm"))]


def cenario(s):
    with s.passo("primeira partida: gráfico do IBOV"):
        janela = abre_offline(s)
        linhas = cotacoes(s)
        assert linhas > 0, linhas
        fecha_programa(s, janela)
    with s.passo("configurações de outro formato: movidas de lado e recriadas"):
        for f in (s.settings, s.settings + "-wal", s.settings + "-shm"):
            if os.path.exists(f):
                os.remove(f)
        with contextlib.closing(sqlite3.connect(s.settings)) as c:
            c.execute("CREATE TABLE Config (Chave TEXT, Valor TEXT)")
            c.commit()
        janela = abre_offline(s, pelo_comando=False)
        assert len(movidos(s)) == 1, os.listdir(os.path.dirname(s.settings))
        assert s.config("NV", "SB") == "1", "the new store holds the settings"
        assert cotacoes(s) == linhas
        assert not glob.glob(os.path.join(s.home, "borvel.mdb.invalido-*")), os.listdir(s.home)
        fecha_programa(s, janela)
    with s.passo("a partida seguinte usa a configuração nova"):
        janela = abre_offline(s, pelo_comando=False)
        assert len(movidos(s)) == 1, os.listdir(os.path.dirname(s.settings))
        assert cotacoes(s) == linhas
        fecha_programa(s, janela)
