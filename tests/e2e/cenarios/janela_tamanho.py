"""Resizing and maximising the chart window redraws the chart to its size."""
from quorvex_e2e import abre_offline, espera, LARGURA_TELA, ALTURA_TELA


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        antes = s.captura_janela(janela, "inicial")
    with s.passo("janela reduzida a 900x600"):
        s.redimensiona(janela, 900, 600)
        espera(lambda: s.geometria(janela)[2:] == (900, 600), 10, "o novo tamanho")
        pane = s.espera_controle(nome="P")
        espera(lambda: s.procura(nome="P")[0].largura <= 900, 10, "o painel seguir a janela")
        menor = s.espera_mudanca(janela, antes, "900x600")
        s.nao_vazia(menor)
    with s.passo("maximizada com duplo clique na barra de título"):
        s.alterna_maximizada(janela)
        espera(lambda: s.maximizada(janela), 10, "janela maximizada")
        espera(lambda: s.geometria(janela)[2] > LARGURA_TELA - 20, 10, "largura da tela")
        espera(lambda: s.procura(nome="P")[0].largura > 1200, 10, "o painel crescer")
        grande = s.captura("maximizada")
        s.nao_vazia(grande)
        x, y, w, h = s.geometria(janela)
        assert y + h <= ALTURA_TELA, (x, y, w, h)
    with s.passo("restaurada com outro duplo clique"):
        s.alterna_maximizada(janela)
        espera(lambda: not s.maximizada(janela), 10, "janela restaurada")
        espera(lambda: s.geometria(janela)[2] < LARGURA_TELA - 100, 10, "o tamanho anterior")
