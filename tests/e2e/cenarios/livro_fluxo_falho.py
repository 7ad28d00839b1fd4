"""ON - LINE on PETR4 with the BOOK panel open, the stand-in's book stream
goes wrong one way after another: a host that does not answer in time (each
tick of the book timer drops the request and asks again), a connection
closed inside the message, a book message that does not read, "0##0$" (no
book) and a different book under a lower sequence. Each time the panel
keeps showing the last good book, its stored signature is unchanged and no
box opens; when the stream is back the book moves again. ("Desconectado"
has its own scenario: sessao_desconectada.)"""
import os
import shutil
import time

from quorvex_e2e import abre_simbolo, digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""
# The sequence guard keeps the newer book for 5 s after the last one it took.
VALIDADE_GUARDA = 5.0


def pega_minuto_zero(inicio, fim):
    """Whether the wall-clock span [inicio, fim] (epoch seconds) touches
    minute 0 of an hour, where the panel empties its sequence guard on
    purpose (the zones the program runs in are whole hours off UTC)."""
    return int(inicio // 3600) != int(fim // 3600) or inicio % 3600 < 60 or fim % 3600 < 60


def cenario(s):
    modo = os.path.join(s.tmp, "modo_livro.txt")

    def poe_modo(texto):
        with open(modo + ".novo", "w") as f:
            f.write(texto + "\n")
        os.replace(modo + ".novo", modo)

    def pedidos_livro():
        return [p for p in s.pedidos_servico() if "/b/?A=PETR4&" in p]

    def assinatura():
        return s.config("OrdensAntG1-1", "Ordens")

    poe_modo("normal")
    with s.passo("entrar ON - LINE, abrir PETR4 e o BOOK com o fluxo do substituto"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO, argumentos=["-livro-modo", modo])
        for host in ("HostLivro1", "HostLivro2"):
            s.grava_config("Servidores", host, base.removeprefix("http://"))
        s.grava_config("Corretoras", "Corretoras", "2-Alfa Invest|3-Beta Corretora|")
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        s.clica(nome="picVerBook")
        livro = s.espera_controle(nome="picBOOK", na_tela=True, tempo=30)
        espera(lambda: assinatura() is not None, 30, "o livro pintado")
        primeira = assinatura()
        espera(lambda: assinatura() not in (None, primeira), 30, "o livro que se move")

    def antes_de_um_pedido_novo():
        """The time of the last look before a new book request showed up."""
        visto = len(pedidos_livro())
        ultima_olhada = [time.monotonic()]

        def chegou():
            agora = time.monotonic()
            if len(pedidos_livro()) > visto:
                return True
            ultima_olhada[0] = agora
            return False
        espera(chegou, 30, "um novo pedido do livro", intervalo=0.02)
        return ultima_olhada[0]

    def livro_na_tela(nome):
        tela = s.captura(nome)
        # Title yellow, buy side green, sell side red on black.
        return tela, all(s.pixels_da_cor(tela, livro, cor) > 20 for cor in ("#FFFF00", "#00FF00", "#FF0000"))

    for falha, descricao in (("espera", "o servidor do livro não responde a tempo"),
                             ("corta", "a conexão fecha no meio da mensagem"),
                             ("ruim", "uma mensagem do livro que não se lê"),
                             ("semlivro", 'a resposta "0##0$" (ativo sem livro)'),
                             ("antiga", "outro livro com uma sequência já passada")):
        with s.passo(descricao + ": o painel fica com o último livro bom"):
            # The guard's 5 s run from the last good book the panel took,
            # which answered a request received after this moment.
            guarda_desde = antes_de_um_pedido_novo()
            relogio_desde = time.time()
            poe_modo(falha)
            # A request received from here on is answered the failing way;
            # the answer of the one before has been painted by then (the
            # panel asks again only after dropping the previous request).
            desde = len(pedidos_livro())
            espera(lambda: len(pedidos_livro()) > desde, 30, "um pedido do livro no modo " + falha)
            antes = assinatura()
            marca = len(pedidos_livro())
            espera(lambda: len(pedidos_livro()) >= marca + 2, 30, "mais pedidos do livro no modo " + falha)
            depois = assinatura()
            guarda_valeu = (time.monotonic() - guarda_desde < VALIDADE_GUARDA - 0.5
                            and not pega_minuto_zero(relogio_desde, time.time()))
            if falha != "antiga" or guarda_valeu:
                assert depois == antes, (falha, antes, depois)
            tela, ok = livro_na_tela("livro_" + falha)
            assert ok, "the last good book is no longer shown: " + tela
            assert not s.janelas("^(Erro|Boleta Click|Advertência)$"), s.titulos()
            if falha == "ruim":
                capturas = s.pasta_capturas_docs()
                if capturas:
                    shutil.copy(tela, os.path.join(capturas, "livro_fluxo_falho.png"))
        with s.passo("o fluxo volta ao normal: o livro se move de novo"):
            poe_modo("normal")
            parado = assinatura()
            espera(lambda: assinatura() != parado, 30, "o livro de volta depois de " + falha)
    s.captura_janela(janela, "livro_fluxo_volta")
