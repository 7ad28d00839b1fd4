"""A web page or an empty file where the quote database should be: the
program says what happened in a message box, keeps the file aside (never
deletes it), and the run command's demo preparation gives a new demo
database, so the chart opens with bars."""
import glob
import os

from quorvex_e2e import abre_offline, espera, fecha_programa

PAGINA = b"<html><head><title>404</title></head><body>Not Found</body></html>\n"
TITULO = "^Banco de dados de cotações$"


def guardados(s):
    return [g for g in glob.glob(os.path.join(s.home, "borvel.mdb.invalido-*")) if not g.endswith(("-wal", "-shm"))]


def ate_o_grafico(s):
    """From the start to the chart as a user gets there: OFF - LINE on the
    launcher, OK on the message box; how many messages were shown."""
    mensagens = 0
    while True:
        janelas = espera(lambda: s.janelas(TITULO) or s.janelas("^Quorvex$") or s.janelas(r"^IBOV \(D\) - "), 60,
                         "a mensagem, o lançador ou o gráfico")
        titulo = s.titulo(janelas[0])
        if titulo == "Quorvex":
            s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
            s.espera_sem_janela("^Quorvex$", 30)
        elif titulo.startswith("IBOV"):
            return janelas[0], mensagens
        else:
            s.espera_controle(texto="não é um banco de dados válido", titulo=TITULO)
            s.captura("mensagem")
            s.responde_caixa("^OK$", TITULO)
            mensagens += 1


def grafico_com_barras(s):
    status = s.espera_controle(nome="lblStatus", texto="IBOV", tempo=30)
    assert "barras" in status.texto, status
    assert s.consulta("borvel.mdb", "SELECT COUNT(*) FROM tblCot")[0][0] > 0


def cenario(s):
    with s.passo("uma página da web no lugar do banco: a mensagem diz o que houve e o gráfico abre"):
        with open(os.path.join(s.home, "borvel.mdb"), "wb") as f:
            f.write(PAGINA)
        s.inicia()
        janela, mensagens = ate_o_grafico(s)
        assert mensagens == 1, mensagens
        grafico_com_barras(s)
    with s.passo("a página foi guardada de lado, não apagada"):
        assert [open(g, "rb").read() for g in guardados(s)] == [PAGINA], guardados(s)
        fecha_programa(s, janela)
    with s.passo("um arquivo vazio no lugar do banco na partida seguinte: a mensagem e o gráfico com barras"):
        open(os.path.join(s.home, "borvel.mdb"), "wb").close()
        s.inicia()
        janela, mensagens = ate_o_grafico(s)
        assert mensagens == 1, mensagens
        grafico_com_barras(s)
        assert len(guardados(s)) == 2, guardados(s)
