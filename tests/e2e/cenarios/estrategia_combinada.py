"""A strategy that combines two studies on each side, in the running
program: MACD put in the first auxiliary pane and the Parabolic SAR on the
price pane from the Estudos menu, both ticked for buys and for sells in the
strategy window and applied with "Ver no Gráfico". The combined strategy's
own pass over the bars marks its transitions on the price pane: green
arrows where both studies agree on a buy, red where they agree on a sell,
each with its executed price."""
import os
import shutil

from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu, espera

TITULO = "^Aplicar Estratégia / Robô$"
VERDE = "#00C000"     # an entry's arrow
VERMELHO = "#FF0000"  # an exit's arrow


def pergunta(s):
    return s.procura(classe="QLineEdit", titulo=r"^(?!IBOV \()")


def marca(s, nome):
    s.marca_caixa(nome=nome, titulo=TITULO)


def cores(s, png):
    painel = s.espera_controle(nome="P")
    return s.pixels_da_cor(png, painel, VERDE), s.pixels_da_cor(png, painel, VERMELHO)


def cenario(s):
    with s.passo("gráfico do IBOV com MACD e o Parabólico SAR"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^MACD \(12,26,9\)$")
        antes = s.captura_janela(janela, "antes")
        escolhe_menu(s, janela, 4, "mnuEstudos9")

        def no_grafico():
            if pergunta(s):
                s.tecla("Return")
                return False
            return s.pixels_diferentes(antes, s.captura_janela(janela, "sar")) > 200
        espera(no_grafico, 30, "o SAR no gráfico")
        verde0, vermelho0 = cores(s, s.captura("sem_estrategia"))
    with s.passo("estratégia combinada: MACD e SAR na compra e na venda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^Parabólico SAR$")
        for nome in ("chkCEst0", "chkCEst3", "chkVEst0", "chkVEst3"):
            marca(s, nome)
    with s.passo("Ver no Gráfico: as setas das transições da estratégia combinada"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)

        def marcado():
            png = s.captura("marcas")
            verde, vermelho = cores(s, png)
            return png if verde > verde0 + 40 and vermelho > vermelho0 + 40 else None
        png = espera(marcado, 30, "setas verdes e vermelhas no painel de preços", intervalo=1.0)
        final = s.captura_janela(janela, "estrategia_combinada")
        s.nao_vazia(final)
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(final, os.path.join(capturas, "estrategia_combinada.png"))
        assert png
