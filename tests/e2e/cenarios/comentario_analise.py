"""The chart's commentary of the day: with two of today's levels of IBOV in
the level store, a double click on the price pane opens " Manutenção " and,
once it has closed, the chart writes the commentary of its symbol and the
price pane's picture under the Arquivos folder."""
import glob
import os
import time

from quorvex_e2e import abre_offline, espera, fecha_programa


def cenario(s):
    hoje = time.strftime("%Y%m%d")
    s.grava_config(hoje, "1000", "IBOV:1-PivotS1", aplicacao="DeZoz")
    s.grava_config(hoje, "200000", "IBOV:1-PivotR1", aplicacao="DeZoz")
    arquivos = os.path.join(s.home, "Arquivos")
    with s.passo("gráfico OFF - LINE do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P", no_lugar=True)
        assert not glob.glob(os.path.join(arquivos, "Analise_*")), "comentário escrito antes do duplo clique"
    with s.passo("duplo clique no gráfico: Manutenção, fechado com Esc"):
        s.clica(p, duplo=True)
        espera(lambda: s.procura(nome="a7", classe="QMenu"), 10, "o menu a7")
        s.tecla("Escape")
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    with s.passo("o comentário e a imagem do gráfico estão em Arquivos"):
        textos = espera(lambda: glob.glob(os.path.join(arquivos, "Analise_IBOV_*.txt")), 15, "o comentário")
        with open(textos[0], encoding="cp1252", errors="replace") as f:
            texto = f.read()
        assert "IBOV" in texto and "Suporte de R$ 1.000,00 (PivotS1)" in texto and "200.000,00" in texto, texto
        imagem = textos[0][:-4] + ".jpg"
        espera(lambda: os.path.exists(imagem) and os.path.getsize(imagem) > 1000, 10, "a imagem do gráfico")
    with s.passo("fechar"):
        fecha_programa(s, janela)
