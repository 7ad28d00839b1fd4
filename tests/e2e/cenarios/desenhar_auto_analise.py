"""A drawing command while the automatic analysis draws its Fibonacci: the
analysis is switched on from the Estudos menu, then Desenhar > Texto asks
"Esta ação desativará a Auto Análise."; Sim switches the analysis off for
real (the Estudos item loses its mark, the "A" button turns light orange)
and arms the text tool; the next drawing command asks nothing."""
import subprocess

from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera, fecha_programa

# The "A" button of an analysis that is off is light orange (red above
# blue), of one that is on light cyan (blue above red); the style shades it,
# so the mean of its face decides.
LARANJA, CIANO = "laranja", "ciano"


def item_marcado(s, janela, rotulo, nome):
    """Opens menu `rotulo` and gives the check mark of item `nome`; the menu
    is closed again with Escape."""
    abre_menu(s, janela, rotulo)
    item = s.espera_controle(nome=nome, classe="QAction")
    s.tecla("Escape")
    return item.marcado


def cor_do_botao(s, janela, cor, nome):
    botao = s.espera_controle(nome="cmdAuto", na_tela=True)
    # The face without its frame.
    recorte = f"{max(1, botao.largura - 6)}x{max(1, botao.altura - 6)}+{botao.x + 3}+{botao.y + 3}"
    saida = subprocess.run(["convert", s.captura(nome), "-crop", recorte, "+repage", "-alpha", "off", "-format",
                            "%[fx:mean.r*255] %[fx:mean.b*255]", "info:"],
                           capture_output=True, text=True, check=True, timeout=60).stdout.split()
    vermelho, azul = float(saida[0]), float(saida[1])
    return vermelho - azul > 20 if cor == LARANJA else azul - vermelho > 20


def cenario(s):
    with s.passo("gráfico OFF - LINE"):
        janela = abre_offline(s)
    with s.passo("Estudos > Auto Análise ligada com as opções propostas"):
        escolhe_menu(s, janela, 4, "mnuEstudos0")
        s.espera_janela("^ATENÇÃO - Auto Análise$", 15)
        s.clica(texto="^Sim$", titulo="^ATENÇÃO - Auto Análise$")
        s.espera_janela("^Auto Análise - Funções$", 15)
        s.clica(nome="cmdOK")
        s.espera_sem_janela("^Auto Análise - Funções$")
        espera(lambda: cor_do_botao(s, janela, CIANO, "auto-ligada"), 20, "o botão A da análise ligada")
        assert item_marcado(s, janela, 4, "mnuEstudos0"), "a Auto Análise não ficou marcada"
    with s.passo("Desenhar > Texto pergunta se desliga a Auto Análise"):
        com_analise = s.captura_janela(janela, "com-analise")
        abre_menu(s, janela, 3)
        s.tecla("x")
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Esta ação desativará a Auto Análise", titulo="^Pergunta$")
        s.captura("pergunta")
        s.clica(texto="^Sim$", titulo="^Pergunta$")
        s.espera_sem_janela("^Pergunta$")
    with s.passo("a Auto Análise desligada de fato e o texto armado"):
        espera(lambda: cor_do_botao(s, janela, LARANJA, "auto-desligada"), 15, "o botão A laranja")
        # The analysis' figures leave the chart at once.
        s.espera_mudanca(janela, com_analise, "sem-analise", minimo=2000)
        assert not item_marcado(s, janela, 4, "mnuEstudos0"), "Estudos > Auto Análise continua marcada"
        assert item_marcado(s, janela, 3, "mnuDesenhar6"), "a ferramenta Texto não ficou armada"
    with s.passo("o próximo comando de desenho não pergunta mais"):
        abre_menu(s, janela, 3)
        s.tecla("x")  # the text tool off again
        espera(lambda: not item_marcado(s, janela, 3, "mnuDesenhar6"), 10, "o Texto desarmado")
        assert not s.janelas("^Pergunta$"), "perguntou de novo"
    with s.passo("fechar"):
        fecha_programa(s, janela)
