"""The settings store lost or damaged (random bytes) between two sessions:
the start never deletes the quote database. A sound one is kept as it was,
with no message; the damaged store is moved aside and a new one used."""
import glob
import os
import random

from quorvex_e2e import abre_offline, fecha_programa


def cotacoes(s):
    return s.consulta("borvel.mdb", "SELECT COUNT(*) FROM tblCot")[0][0]


def apaga_configuracoes(s):
    for f in (s.settings, s.settings + "-wal", s.settings + "-shm"):
        if os.path.exists(f):
            os.remove(f)


def cenario(s):
    with s.passo("primeira partida: gráfico do IBOV"):
        janela = abre_offline(s)
        linhas = cotacoes(s)
        assert linhas > 0, linhas
        fecha_programa(s, janela)

    casos = [
        ("configurações apagadas", lambda: None),
        ("configurações com bytes aleatórios",
         lambda: open(s.settings, "wb").write(random.Random(16).randbytes(8192))),
    ]
    for nome, estraga in casos:
        with s.passo(f"{nome}: o banco de cotações fica e o gráfico abre"):
            apaga_configuracoes(s)
            estraga()
            janela = abre_offline(s, pelo_comando=False)
            assert cotacoes(s) == linhas, (cotacoes(s), linhas)
            assert not glob.glob(os.path.join(s.home, "borvel.mdb.invalido-*")), os.listdir(s.home)
            # A sound database gives no message.
            assert not s.janelas("^Banco de dados de cotações$"), s.titulos()
            assert s.config("NV", "SB") == "1"
            fecha_programa(s, janela)
    with s.passo("o arquivo danificado foi movido de lado, não apagado"):
        movidos = glob.glob(s.settings + ".corrompido-*")
        assert [m for m in movidos if not m.endswith(("-wal", "-shm"))], os.listdir(os.path.dirname(s.settings))
