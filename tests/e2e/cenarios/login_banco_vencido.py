"""A main database whose newest release is more than 120 days old is
replaced at the access by the one the main site publishes, verified against
its digest: the old one is kept aside, the program asks for a new login and
ends; the next start opens on the new database."""
import contextlib
import glob
import hashlib
import os
import sqlite3
import zipfile

from quorvex_e2e import digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"


def banco_publicado(s):
    """The published archive: a database marked "publicado", and its digest."""
    banco = os.path.join(s.tmp, "publicado.mdb")
    with contextlib.closing(sqlite3.connect(banco)) as c:
        c.execute("CREATE TABLE tblPapel (Papel TEXT, Descricao TEXT, Cotacao TEXT, Venc TEXT, Exerc TEXT)")
        c.execute("INSERT INTO tblPapel (Papel, Descricao) VALUES ('X', 'publicado')")
        c.commit()
    arquivo = os.path.join(s.tmp, "borvelmdbz.zip")
    with zipfile.ZipFile(arquivo, "w") as z:
        z.write(banco, "borvel.mdb")
    with open(arquivo, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    with open(arquivo + ".sha256", "w") as f:
        f.write(digest + "  borvelmdbz.zip\n")
    return f"/borvelmdbz.zip 200 @{arquivo}\n/borvelmdbz.zip.sha256 200 @{arquivo}.sha256\n"


def cenario(s):
    with s.passo("a pasta de demonstração com a última liberação de 2024"):
        s.prepara_pasta()
        with contextlib.closing(sqlite3.connect(os.path.join(s.home, "borvel2.mdb"))) as c:
            c.execute("UPDATE tblEX SET Libera = '2024010100183000'")
            c.commit()
        roteiro = ("/cotacoes/hora2.asp 200 20240628\n"
                   "/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\n" + banco_publicado(s))
        s.servico_web(CPF + ":abc123", roteiro=roteiro)
    with s.passo("o login verifica o acesso e substitui o banco vencido"):
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False)
        s.espera_janela("^Erro em Arquivo Local$", 60)
        s.espera_controle(texto="Por favor, faça login novamente.", titulo="^Erro em Arquivo Local$")
        s.captura("login_novamente")
        s.tecla("Return")
        espera(lambda: not s.processos_do_programa(), 30, "o programa encerrado")
    with s.passo("o banco novo está no lugar e o antigo guardado ao lado"):
        assert s.consulta("borvel.mdb", "SELECT Descricao FROM tblPapel WHERE Papel='X'") == [("publicado",)]
        guardados = glob.glob(os.path.join(s.home, "borvel.mdb.antigo-*"))
        assert len([g for g in guardados if not g.endswith(("-wal", "-shm"))]) == 1, guardados
        assert not [p for p in s.pedidos_servico() if "/cotacoes/acc17.asp" in p], "no access asked"
