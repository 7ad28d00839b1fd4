"""Arquivo > "Livro de Ofertas e Negociação ON-LINE" in an on-line session
against the stand-in service: while the maker's site has no order-book
program to give, the item says "Não foi possível encontrar esta função..."
(titled "Erro Função Não Encontrada") and installs nothing; once the site
publishes it, the same item fetches it, checks its digest, installs it in the
program folder and starts it with "0"."""
import hashlib
import os
import zipfile

from quorvex_e2e import abre_simbolo, digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ERRO = "^Erro Função Não Encontrada$"


def cenario(s):
    arquivo = os.path.join(s.tmp, "zqbookb.zip")
    roteiro = ("/cotacoes/hora2.asp 200 20240628\n"
               "/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\n"
               "/cotacoes/borvelind.asp 200 [MAIN]\n"
               f"/cotacoes/zqbookb.zip 200 @{arquivo}\n"
               f"/cotacoes/zqbookb.zip.sha256 200 @{arquivo}.sha256\n")
    programa = os.path.join(s.home, "zqbook.exe")
    with s.passo("entrar ON - LINE sem o programa do livro no site"):
        s.servico_web(CPF + ":abc123", roteiro=roteiro)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        assert not os.path.exists(programa)
    with s.passo("Arquivo > Livro de Ofertas: o programa não existe no site, o erro aparece"):
        antes = len(s.pedidos_servico())
        escolhe_menu(s, janela, 0, "mnuArquivo14")
        s.espera_janela(ERRO, 30)
        s.espera_controle(texto="Não foi possível encontrar esta função", titulo=ERRO)
        assert any("/cotacoes/zqbookb.zip" in p for p in s.pedidos_servico()[antes:]), s.pedidos_servico()[antes:]
        s.captura("livro_programa_ausente")
        s.responde_caixa("^OK$", ERRO)
        assert not os.path.exists(programa)
    with s.passo("o site publica o programa: o mesmo item o instala e o inicia com \"0\""):
        with zipfile.ZipFile(arquivo + ".novo", "w") as z:
            z.writestr("zqbook.exe", "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n")
        with open(arquivo + ".novo", "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        with open(arquivo + ".sha256", "w") as f:
            f.write(digest + "  zqbookb.zip\n")
        os.replace(arquivo + ".novo", arquivo)
        escolhe_menu(s, janela, 0, "mnuArquivo14")
        espera(lambda: os.path.exists(programa + ".args"), 30, "o programa do livro iniciado")
        with open(programa + ".args") as f:
            assert f.read() == "0"
        assert os.access(programa, os.X_OK)
        assert not s.janelas(ERRO), s.titulos()
        s.captura_janela(janela, "livro_programa_iniciado")
