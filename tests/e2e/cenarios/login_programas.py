"""A granted access brings the auxiliary programs up to date from the
stand-in site: the order-book program and the router, published with their
digests, are installed; the first installation asks how the user prefers to
trade; "Robôs" needs "Li e Concordo" ticked; the router then starts in
simulation with a one-time key, and chart window 1 opens."""
import hashlib
import os
import zipfile

from quorvex_e2e import digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ESCOLHA = "^Escolha$"


def arquivo_programa(s, arquivo, programa):
    """The archive of one stand-in program (a script that records its
    arguments beside it) and its digest, as files the stand-in serves."""
    caminho = os.path.join(s.tmp, arquivo)
    with zipfile.ZipFile(caminho, "w") as z:
        z.writestr(programa, "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n")
    with open(caminho, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    with open(caminho + ".sha256", "w") as f:
        f.write(digest + "  " + arquivo + "\n")
    return (f"/cotacoes/{arquivo} 200 @{caminho}\n"
            f"/cotacoes/{arquivo}.sha256 200 @{caminho}.sha256\n")


def cenario(s):
    roteiro = ("/cotacoes/hora2.asp 200 20240628\n"
               "/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nTZQBook=2.6\\r\\nTRZQ=9.0\n"
               "/cotacoes/borvelind.asp 200 [MAIN]\n" +
               arquivo_programa(s, "zqbookb.zip", "zqbook.exe") + arquivo_programa(s, "rzqd.zip", "rzq.exe"))
    with s.passo("login ON - LINE com o serviço substituto"):
        s.servico_web(CPF + ":abc123", roteiro=roteiro)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False)
    with s.passo("o livro de ofertas instalado pergunta como operar"):
        s.espera_janela(ESCOLHA, 60)
        s.espera_controle(texto="Escolha como prefere operar:", titulo=ESCOLHA)
        assert os.path.exists(os.path.join(s.home, "zqbook.exe"))
        s.captura("escolha")
    with s.passo('"Robôs" pede os termos; continuar sem "Li e Concordo" adverte'):
        s.clica(nome="lblGraf3", titulo=ESCOLHA)
        s.espera_controle(nome="cmdContrato", titulo=ESCOLHA, na_tela=True)
        s.captura("termos")
        s.clica(nome="cmdContrato", titulo=ESCOLHA)
        s.espera_janela("^Advertência$", 15)
        s.captura("advertencia")
        s.tecla("Return")
        s.espera_sem_janela("^Advertência$")
    with s.passo("marcado, continuar: o roteador sobe em simulação e o gráfico abre"):
        s.clica(nome="chkContrato", titulo=ESCOLHA)
        s.clica(nome="cmdContrato", titulo=ESCOLHA)
        s.espera_sem_janela(ESCOLHA, 15)
        s.espera_janela(r"^IBOV \(D\) - ", 60)
        args = os.path.join(s.home, "rzq.exe.args")
        espera(lambda: os.path.exists(args), 20, "o roteador iniciado")
        with open(args) as f:
            chave = f.read()
        assert CPF not in chave and "SIMU" not in chave, "the router gets a one-time key, not the session"
        assert s.config("Pref", "VersaoZQBook") == "2.6", s.config("Pref", "VersaoZQBook")
        assert s.config("Pref", "Versaorzqd") == "9.0", s.config("Pref", "Versaorzqd")
        # Robots chosen: the order-book program is not started at the end.
        assert not os.path.exists(os.path.join(s.home, "zqbook.exe.args"))
        s.captura("grafico")
