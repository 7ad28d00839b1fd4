"""Layout files from the File menu: the IBOV chart with the first simple
moving average and a horizontal line is saved as a layout (the path typed in
the save dialog), another symbol is opened and the average switched off, and
opening the layout brings back IBOV with its average, its line and its white
background (the black one chosen meanwhile stays the preference); a file that
is no layout is refused with "Arquivo inválido." and the chart stays as it
was. Closed and started again, the window comes back from its autosave as it
was left: the symbol with its average and its line."""
import base64
import os

from quorvex_e2e import (FalhaCenario, abre_offline, abre_simbolo, digita_caminho, escolhe_menu, espera, fecha_programa,
                         responde)


def ponto(p, fx, fy):
    return p.x + int(p.largura * fx), p.y + int(p.altura * fy)


def linha_horizontal(s, p):
    """The Draw menu's horizontal line from the price pane's right button,
    placed with one click."""
    for tentativa in range(2):
        s.aponta(*ponto(p, 0.45, 0.45))
        s.aponta(*ponto(p, 0.5, 0.5))
        s.xdotool("click", 3)
        try:
            espera(lambda: s.procura(nome="a3"), 4 if tentativa == 0 else 10, "o menu do gráfico")
            break
        except FalhaCenario:
            if tentativa == 1:
                raise
    s.tecla("h")
    espera(lambda: not s.procura(nome="a3"), 10, "o menu fechar")
    s.aponta(*ponto(p, 0.3, 0.35))
    s.xdotool("click", 1)


def ok_da_mensagem(s, titulo):
    s.espera_janela(f"^{titulo}$", 15)
    s.responde_caixa("^OK$", f"^{titulo}$")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    arquivo = os.path.join(s.home, "Arquivos", "Layout", "meu_layout.zbl")
    with s.passo("IBOV com MMS 1 e uma linha horizontal"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos19", "mnuMA1")
        responde(s, "Período da Média Móvel Simples 1", "9")
        p = s.espera_controle(nome="P")
        linha_horizontal(s, p)
        espera(lambda: "H0-" in (s.config("Objetos-Retas", "IBOV-") or ""), 10, "a linha guardada")
        salvo = s.captura_janela(janela, "salvo")
    with s.passo("Salvar Layout: o caminho digitado no diálogo"):
        escolhe_menu(s, janela, 0, "mnuArquivo3")
        digita_caminho(s, "Salvar Layout", arquivo[:-4])
        s.espera_controle(texto="Layout salvo com sucesso em:")
        ok_da_mensagem(s, "Sucesso")
        assert os.path.exists(arquivo), arquivo
        assert s.config("UltLayout", "1-1") == arquivo
    with s.passo("outro ativo, sem a média, em fundo preto"):
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\) - ", 30)
        escolhe_menu(s, janela, 4, "mnuEstudos19", "mnuMA1")
        escolhe_menu(s, janela, 7, "mnuGerCorFundo", "mnuFundoPreto")
        espera(lambda: s.config("Pref", "CorFundo1-1") == "True", 10, "o fundo preto escolhido")
        outro = s.captura_janela(janela, "outro")
    with s.passo("um arquivo que não é layout é recusado"):
        invalido = os.path.join(s.home, "Arquivos", "Layout", "invalido.zbl")
        with open(invalido, "wb") as f:
            f.write(b"isto n\xe3o \xe9 um layout")
        escolhe_menu(s, janela, 0, "mnuArquivo2")
        digita_caminho(s, "Abrir Layout", invalido)
        s.espera_controle(texto="Arquivo inválido.")
        ok_da_mensagem(s, "Erro")
        s.espera_janela(r"^PETR4 \(D\) - ", 5)
        assert s.pixels_diferentes(outro, s.captura_janela(janela, "recusado")) < 200
    with s.passo("Abrir Layout: IBOV volta com a média, a linha e o fundo branco"):
        escolhe_menu(s, janela, 0, "mnuArquivo2")
        digita_caminho(s, "Abrir Layout", arquivo)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 30)

        def como_salvo():
            aberto = s.captura_janela(janela, "aberto")
            return s.pixels_diferentes(salvo, aberto) < s.pixels_diferentes(outro, aberto) // 10
        espera(como_salvo, 15, "o gráfico como foi salvo", intervalo=1.0)
        # The layout's background is shown; the user's preference stays.
        assert s.config("Pref", "CorFundo1-1") == "True", s.config("Pref", "CorFundo1-1")
    with s.passo("fechar: a janela guarda o layout inteiro"):
        fecha_programa(s, janela)
        guardado = s.config("TempLayout", "1") or ""
        token, _, corpo = guardado.partition("\u00a0")
        assert token and corpo, guardado[:80]
        # The body is coded from the file's single-byte text.
        corpo = base64.b64decode(corpo).decode("latin-1")
        for item in ("txtTicker.Tag=IBOV", "mnuMM.Checked=True", "PMM=9"):
            assert "\u00a0" + item + "\u00a0" in corpo, (item, corpo[:300])
    with s.passo("reabrir: IBOV volta com a média e a linha"):
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        janela = s.espera_janela(r"^IBOV \(D\) - ", 30)
        s.espera_sem_janela("^Quorvex$")
        s.ativa(janela)
        espera(como_salvo, 20, "o gráfico como foi deixado", intervalo=1.0)
    with s.passo("fechar"):
        fecha_programa(s, janela)
