"""ON - LINE: on PETR4 the order-book panel's pop-up "Ver Boleta Click"
turns the panel into the click ladder fed by the stand-in stream, its lot
asked of the stand-in's lot page (nothing of the lot is set beforehand); one
click on the ladder's at-market buy cell sends one order of that lot to the
stand-in router
(rzq.exe taking the router's messages), which records it as open, and the
order is listed under the ladder and drawn as a teal dotted line on the
price pane."""
import datetime
import os
import shutil
import subprocess

from quorvex_e2e import abre_simbolo, digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
"""
# The stand-in book's best buy is 17,00, its tenth sell level 17,25.
PRECO_MERCADO = "1725"


def faixa_branca(s, png, livro):
    """The y on the screen of the middle of the widest run of rows of the
    picture that are mostly white: the ladder's last-trade band on the dark
    panel. None when there is none."""
    saida = s._x(["convert", png, "-crop", f"{livro.largura}x{livro.altura}+{livro.x}+{livro.y}", "+repage",
                  "-alpha", "off", "-fill", "black", "+opaque", "#FFFFFF", "-fill", "white", "-opaque", "#FFFFFF",
                  "-colorspace", "gray", "-resize", f"1x{livro.altura}!", "-depth", "8", "txt:-"], verifica=True)
    claras = []
    for linha in saida.splitlines():
        if linha.startswith("#"):
            continue
        pos, _, resto = linha.partition(":")
        valor = int(resto.split("(")[1].split(")")[0].split(",")[0].split(".")[0])
        if valor > 100:
            claras.append(int(pos.split(",")[1]))
    melhor, atual = [], []
    for y in claras:
        atual = atual + [y] if atual and y == atual[-1] + 1 else [y]
        if len(atual) > len(melhor):
            melhor = atual
    return livro.y + melhor[len(melhor) // 2] if len(melhor) >= 3 else None


def cenario(s):
    with s.passo("entrar ON - LINE, abrir PETR4 e o livro, com o roteador substituto aberto"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO, argumentos=("-livro", "PETR4:1700"))
        for host in ("HostAluguelWeb", "HostLivro1", "HostLivro2"):
            s.grava_config("Servidores", host, base.removeprefix("http://"))
        rzq = os.path.join(s.home, "rzq.exe")
        shutil.copy(os.path.join(s.build, "tools", "roteador", "rzq.exe"), rzq)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        roteador = subprocess.Popen([rzq, "--janela"], env=s.ambiente(), start_new_session=True,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        s._filhos.append(roteador)
        espera(lambda: os.path.exists(rzq + ".janela"), 15, "o roteador substituto escutando")
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\)", 30)
        s.clica(nome="picVerBook")
        livro = s.espera_controle(nome="picBOOK", na_tela=True, tempo=30)
        espera(lambda: s.config("BOOKG1-1", "BOOK") == "PETR4", 30, "o livro pintado")
    with s.passo("o menu do livro: Ver Boleta Click mostra a boleta"):
        s.clica(nome="picBOOK", botao=3)
        s.clica(s.espera_controle(nome="mnuBolClick", classe="QAction"))
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
        espera(lambda: any("/b/?A=PETR4&B=RT&C=" in p for p in s.pedidos_servico()), 15, "o pedido da boleta")

        # The ladder centres on the last trade once the book's first trades
        # arrive, and under load the window manager can still be framing the
        # window, after which the program places it again by its frame: the
        # band is taken when two pictures in a row show it on the same row of
        # a window that is where it will stay, so the click below lands on
        # the market row.
        anterior = []

        def boleta():
            if not s.assentada(janela):
                return None
            livro_atual = s.espera_controle(nome="picBOOK", na_tela=True)
            onde = s.geometria(janela)
            tela = s.captura("boleta_click")
            y = faixa_branca(s, tela, livro_atual)
            # The band's row and the market-buy column, from the window's corner.
            coluna = livro_atual.x + int(livro_atual.largura * 10.5 / 12) - onde[0]
            medida = ((coluna, y - onde[1]), onde) if y is not None and s.geometria(janela) == onde else None
            estavel = medida is not None and anterior == [medida]
            anterior[:] = [medida]
            if not estavel:
                os.remove(tela)
                s._capturas -= 1
                return None
            return medida
        na_janela, onde = espera(boleta, 30, "a boleta pintada com a faixa do último negócio")
        s.captura_janela(janela, "boleta_click_janela")
    with s.passo("um clique na compra a mercado manda uma ordem ao roteador"):
        # A window moved since the band was measured is measured again.
        while s.geometria(janela) != onde or not s.assentada(janela):
            anterior.clear()
            na_janela, onde = espera(boleta, 30, "a boleta pintada com a faixa do último negócio")
        s.aponta(onde[0] + na_janela[0], onde[1] + na_janela[1])
        s.xdotool("click", "1")
        depois = s.geometria(janela)
        mensagens = rzq + ".msgs"

        def ordens():
            if not os.path.exists(mensagens):
                return []
            with open(mensagens, encoding="utf-8", errors="replace") as f:
                return [l for l in f if l.startswith("3 COMPRA ")]
        enviadas = espera(ordens, 15, "a ordem no roteador")
        assert "PETR4\\r\\nPreço: " + PRECO_MERCADO + "\\r\\nQtde: 100\\r\\nAuto: 1." in enviadas[0], \
            (enviadas, f"clique em {na_janela} da janela em {onde}, que depois estava em {depois}")
        assert any("/cadtickfatorlote/?P=PETR4" in p for p in s.pedidos_servico()), s.pedidos_servico()
        assert s.config("Lote-Graf-1", "PETR4", aplicacao="DudodoDedor") == "100", \
            s.config("Lote-Graf-1", "PETR4", aplicacao="DudodoDedor")
        hoje = datetime.date.today().strftime("%Y%m%d")
        espera(lambda: s.config(hoje, "C|" + PRECO_MERCADO, aplicacao="bclickgraf1_PETR4").startswith("100|1."),
               15, "a ordem registrada pelo roteador")
    with s.passo("a ordem aberta aparece na boleta e como linha no gráfico"):
        painel = s.espera_controle(nome="P", na_tela=True)

        def linha():
            tela = s.captura("ordem_no_grafico")
            if s.pixels_da_cor(tela, painel, "#008080") > 100:
                return True
            os.remove(tela)
            s._capturas -= 1
            return False
        espera(linha, 20, "a linha da ordem no gráfico")
        png = s.captura_janela(janela, "boleta_click_ordem")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "boleta_click_ordem.png"))
        # One click, one order.
        assert len(ordens()) == 1, ordens()
