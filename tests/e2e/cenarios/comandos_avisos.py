"""Commands that used to do nothing at all, reached by their keys and their
controls as a user reaches them: with no browser or file manager (the
desktop's opener fails) F1, the Fórum item and Ctrl+F7 say they could not
open the page or the folder; F11 opens the symbol finder, whose search
opens PETR4 by a double-click; off-line the panel the BOOK toggle opens closes again by
itself (there is no book off-line); Ctrl+F1 adds the symbol's summary to the
chart."""
import os
import re

from quorvex_e2e import abre_offline, escolhe_menu, espera



def confirma(s, texto, nome):
    """The message shows; a screenshot; OK closes it."""
    caixa = s.espera_controle(texto=texto, classe="QLabel", na_tela=True)
    s.captura(nome)
    s.responde_caixa("^OK$", f"^{re.escape(caixa.titulo)}$")
    espera(lambda: not s.procura(texto=texto, classe="QLabel", na_tela=True), 10, "a mensagem fechar")


def cenario(s):
    # The stand-in of a desktop without a browser or a file manager.
    os.environ["QUORVEX_XDG_OPEN"] = "/bin/false"
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
    with s.passo("F1 sem navegador: o usuário é avisado"):
        s.tecla("F1")
        confirma(s, "^Não foi possível abrir a página:", "ajuda-sem-navegador")
    with s.passo("Fórum pelo menu Arquivo"):
        escolhe_menu(s, janela, 0, "mnuArquivo30")
        confirma(s, "^Não foi possível abrir a página:", "forum")
    with s.passo("Ctrl+F7 sem gerenciador de arquivos"):
        s.ativa(janela)
        s.tecla("ctrl+F7")
        confirma(s, "^Não foi possível abrir a pasta:", "pasta-arquivos")
    with s.passo("F11 abre o localizador; a busca e o duplo clique abrem PETR4"):
        s.ativa(janela)
        s.tecla("F11")
        localiza = "^Localizar Ativos - Quorvex$"
        s.espera_janela(localiza, 20)
        s.clica(nome="txtPapel", titulo=localiza)
        s.espera_foco(nome="txtPapel")
        s.digita("petr4")
        s.tecla("Return")
        lista = s.espera_controle(nome="lvwAtivos", texto="^PETR4;", titulo=localiza, tempo=15)
        s.captura("localizador")
        # The first row, under the list's header.
        s.aponta(lista.x + 30, lista.y + 24)
        s.xdotool("click", "--repeat", "2", "--delay", "80", 1)
        s.espera_sem_janela(localiza, 15)
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
    with s.passo("BOOK off-line: o painel fecha sozinho"):
        s.clica(nome="picVerBook")
        espera(lambda: not s.procura(nome="fraBook", na_tela=True), 10, "o painel do livro fechar sozinho")
        s.captura("book")
    with s.passo("Ctrl+F1 mostra o resumo da evolução do ativo"):
        s.ativa(janela)
        antes = s.captura_janela(janela, "sem-resumo")
        escolhe_menu(s, janela, 3, "mnuDesenhar0")
        s.espera_mudanca(janela, antes, "resumo")
