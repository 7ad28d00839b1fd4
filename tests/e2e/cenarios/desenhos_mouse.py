"""Drawing on the IBOV chart with the mouse: a trend line, a horizontal
line, a Fibonacci retracement and a text, each tool picked from the chart's
right-button menu (the Draw menu); the text moved by its handle, the last object deleted,
the trend line made thicker and yellow in the object editor "Modificar"
opened from that menu, and the rest found again after a restart. Then the crosshair ("Cursor")
with its bar readout follows the pointer."""
from desenhos_e2e import abre_grafico, clica_em, escolhe_no_menu, ponto, registros
from quorvex_e2e import FalhaCenario, abre_offline, espera, fecha_programa


def cenario(s):
    # The colours looked for are those of the white chart background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    janela, p = abre_grafico(s)
    with s.passo("linha de tendência: dois cliques"):
        escolhe_no_menu(s, p, "l")
        clica_em(s, p, 0.15, 0.2)
        s.aponta(*ponto(p, 0.45, 0.6))
        clica_em(s, p, 0.5, 0.6)
        espera(lambda: any(r.endswith("*1#8421504") and "H0-" not in r for r in registros(s, "Objetos-Retas")),
               10, "a linha guardada")
    with s.passo("linha horizontal"):
        escolhe_no_menu(s, p, "h")
        clica_em(s, p, 0.3, 0.4)
        espera(lambda: any("H0-" in r for r in registros(s, "Objetos-Retas")), 10, "a horizontal guardada")
        escolhe_no_menu(s, p, "h")  # unticked again
    with s.passo("Fibonacci: dois cliques"):
        escolhe_no_menu(s, p, "f", ("mnuTracarFibo", "f"))  # "&Fibonacci", then "Traçar &Fibonacci"
        clica_em(s, p, 0.6, 0.2)
        s.aponta(*ponto(p, 0.7, 0.5))
        clica_em(s, p, 0.75, 0.65)
        espera(lambda: registros(s, "Objetos-Fibo"), 10, "o Fibonacci guardado")
    with s.passo("texto digitado na janela de texto"):
        escolhe_no_menu(s, p, "x")
        clica_em(s, p, 0.35, 0.6)
        s.espera_janela("^Texto$", 10)
        s.espera_foco(nome="txtTxto")
        s.digita("Suporte")
        s.captura("janela-texto")
        s.clica(nome="cmdOK")
        espera(lambda: any(r.endswith("Suporte") for r in registros(s, "Objetos-Texto")), 10, "o texto guardado")
        texto = registros(s, "Objetos-Texto")[0]
    with s.passo("o texto levado pela sua alça"):
        x, y = ponto(p, 0.35, 0.6)
        s.aponta(x - 8, y)  # the handle sits just left of the text
        s.xdotool("click", 1)
        s.aponta(*ponto(p, 0.2, 0.55))
        clica_em(s, p, 0.2, 0.5)
        espera(lambda: registros(s, "Objetos-Texto") and registros(s, "Objetos-Texto")[0] != texto, 10,
               "o texto em outro lugar")
        assert registros(s, "Objetos-Texto")[0].endswith("Suporte")
    with s.passo('"Apagar Último" apaga o texto, o último desenhado'):
        escolhe_no_menu(s, p, "a")
        espera(lambda: not registros(s, "Objetos-Texto"), 10, "o texto apagado")
        assert len(registros(s, "Objetos-Retas")) == 2 and len(registros(s, "Objetos-Fibo")) == 1
    with s.passo('"Modificar", pelo menu do gráfico: a linha de tendência mais grossa e amarela'):
        escolhe_no_menu(s, p, "m")
        s.espera_janela("^Modificar$", 15)
        s.espera_controle(nome="lstMod")
        # "Fibo  0001", "Linha 0001" (the trend line), "Linha 0002".
        s.clica(nome="lstMod", titulo="^Modificar$")
        s.tecla("Home", "Down")
        s.espera_controle(nome="cmdParalela", texto="^Traçar Paralela$")
        s.clica(nome="Mais", titulo="^Modificar$")
        espera(lambda: any(r.endswith("*2#8421504") for r in registros(s, "Objetos-Retas")), 10,
               "a linha mais grossa guardada")
        s.tecla("Tab", "Tab", "Down")  # "-", then the colours: the first, "Amarelo"
        espera(lambda: any(r.endswith("*2#65535") for r in registros(s, "Objetos-Retas")), 10,
               "a linha amarela guardada")
        s.captura("editor-modificar")
        s.tecla("Escape")
        s.espera_sem_janela("^Modificar$")
    with s.passo("depois de reiniciar, as linhas e o Fibonacci continuam no gráfico"):
        fecha_programa(s, janela)
        janela = abre_offline(s)
        p = s.espera_controle(nome="P")
        assert len(registros(s, "Objetos-Retas")) == 2 and len(registros(s, "Objetos-Fibo")) == 1
        espera(lambda: s.pixels_da_cor(s.captura("reiniciado"), p, "#808080") > 50, 15,
               "as linhas cinzentas no gráfico", intervalo=0.5)
        assert any(r.endswith("*2#65535") for r in registros(s, "Objetos-Retas")), registros(s, "Objetos-Retas")
        espera(lambda: s.pixels_da_cor(s.captura("reiniciado-amarela"), p, "#FFFF00") > 20, 15,
               "a linha amarela no gráfico", intervalo=0.5)
    with s.passo('"Cursor": a cruz e a leitura da barra seguem o ponteiro'):
        # The crosshair follows only the moves the program sees once the
        # box is checked. After the restart the box has been seen to stay or
        # turn unchecked after a click (the window still settling): said,
        # and clicked again, as a user would.
        cliques = [0]

        def cursor_marcado():
            if s.procura(nome="chkCursor", marcado=True):
                return True
            if cliques[0]:
                print("    aviso: a caixa Cursor segue desmarcada depois do clique; clicada de novo", flush=True)
            cliques[0] += 1
            s.clica(nome="chkCursor")
            try:
                return s.espera_controle(nome="chkCursor", marcado=True, tempo=3)
            except FalhaCenario:
                return False
        espera(cursor_marcado, 30, "a caixa Cursor marcada")
        s.aponta(*ponto(p, 0.3, 0.5))
        s.aponta(*ponto(p, 0.31, 0.5))

        def leitura_da_barra():
            achados = [c for c in s.procura(nome="txtDados") if c.texto.startswith("IBOV (D) - ")]
            if achados and s.procura(nome="txtValor"):
                return achados[0].texto
            # The box turned unchecked again: checked anew, the pointer moved.
            if s.procura(nome="chkCursor", marcado=False):
                espera(cursor_marcado, 30, "a caixa Cursor marcada")
                s.aponta(*ponto(p, 0.3, 0.5))
                s.aponta(*ponto(p, 0.31, 0.5))
            return None
        leitura = espera(leitura_da_barra, 10, "a leitura da barra e o valor na cruz")
        s.aponta(*ponto(p, 0.7, 0.4))

        def outra_barra():
            if [c for c in s.procura(nome="txtDados") if c.texto.startswith("IBOV (D) - ") and c.texto != leitura]:
                return True
            # The box turned unchecked again: checked anew, the pointer moved.
            if s.procura(nome="chkCursor", marcado=False):
                espera(cursor_marcado, 30, "a caixa Cursor marcada")
                s.aponta(*ponto(p, 0.69, 0.4))
                s.aponta(*ponto(p, 0.7, 0.4))
            return False
        espera(outra_barra, 10, "a leitura de outra barra")
