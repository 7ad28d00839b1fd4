"""The trigger chosen by hand survives the strategy window's reopening on a
chart with a study in its first auxiliary pane. The custom study of two
simple averages goes on the prices of the demo IBOV chart and Trix into the
first pane; the window opens with Trix ticked on both sides (which picks
"Dispara na Próx. Barra" for it), the user moves both sides to the custom
study, chooses "Disparo Imediato" and applies it with "Ver no Gráfico"; the
window opened again from "Estratégias & Robô" shows the custom study and
"Disparo Imediato" still chosen."""
import os
import shutil

from estrategia_e2e import TITULO, cruzamento_nos_precos, grava_cruzamento, marca
from quorvex_e2e import abre_offline, escolhe_menu, espera, responde
from cenarios.estudos_paineis import busca_trix


def abre_estrategia(s, janela):
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo de duas médias gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_cruzamento(s)
    with s.passo("IBOV com as médias sobre os preços e Trix no gráfico auxiliar 1"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        cruzamento_nos_precos(s, janela)
        s.ativa(janela)
        busca_trix(s)
        responde(s, "Variável 1 - Trix", "20", espera_fechar=False)
        espera(lambda: (s.config("P2(0)", "1-1") or "").startswith("Trix{[20"), 15, "Trix gravado no painel 0")
        s.espera_controle(nome="P2_0")
    with s.passo("a janela abre com Trix nos dois lados; os dois passam às médias, disparo imediato"):
        abre_estrategia(s, janela)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^: Cruzamento$")
        s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=True)
        s.espera_controle(nome="optDisparo1", titulo=TITULO, marcado=True)
        for nome in ("chkCEst0", "chkVEst0"):
            marca(s, nome)
            s.espera_controle(nome=nome, titulo=TITULO, marcado=False)
        for nome in ("chkCEst3", "chkVEst3"):
            marca(s, nome)
            s.espera_controle(nome=nome, titulo=TITULO, marcado=True)
        s.espera_janela("^Advertência$", 15)
        s.espera_controle(titulo="^Advertência$", texto="^Estudo Pessoal, escolha o Flag de Disparo correto")
        s.responde_caixa("^OK$", "^Advertência$")
        marca(s, "optDisparo0")
        s.espera_controle(nome="optDisparo0", titulo=TITULO, marcado=True)
        s.captura("escolha")
    with s.passo("Ver no Gráfico"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)
    with s.passo("aberta de novo: as médias e o disparo imediato escolhidos"):
        abre_estrategia(s, janela)
        s.espera_controle(nome="chkCEst3", titulo=TITULO, marcado=True)
        s.espera_controle(nome="chkVEst3", titulo=TITULO, marcado=True)
        s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=False)
        s.espera_controle(nome="optDisparo0", titulo=TITULO, marcado=True)
        png = s.captura_janela(s.espera_janela(TITULO, 5), "estrategia_disparo_painel")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_disparo_painel.png"))
