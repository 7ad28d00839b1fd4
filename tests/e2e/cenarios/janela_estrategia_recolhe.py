"""The strategy window on the demo chart of IBOV: its collapse button hides
the frame's two lines and offers the expand button, which shows them again,
the window staying centred over the chart. "Lista de Ativos" shows the list
to search, and not the search depth box, which the list search keeps but
never reads."""
import os
import shutil

from estrategia_e2e import TITULO
from quorvex_e2e import abre_offline, escolhe_menu, espera



def visiveis(s, *nomes):
    return all(s.procura(nome=n, titulo=TITULO) for n in nomes)


def nenhum(s, *nomes):
    return not any(s.procura(nome=n, titulo=TITULO) for n in nomes)


def centrada(s, janela):
    """The strategy window's centre within a few pixels of the chart's."""
    est = s.procura(nome="cmdGraf", titulo=TITULO)
    if not est:
        return False
    ex, ey, ew, eh = s.geometria(int(est[0].janela))
    gx, gy, gw, gh = s.geometria(janela)
    return abs((ex + ew // 2) - (gx + gw // 2)) <= 30 and abs((ey + eh // 2) - (gy + gh // 2)) <= 40


def cenario(s):
    with s.passo("gráfico do IBOV e a janela de estratégia"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela("^Advertência$", 15)
        s.responde_caixa("^OK$", "^Advertência$")
        s.espera_janela(TITULO, 15)
        espera(lambda: visiveis(s, "lnS", "lnS2", "cmdFecha") and nenhum(s, "cmdAbre"), 15,
               "a janela expandida: linhas e o botão de recolher")
    with s.passo("recolher: as linhas somem e o botão de expandir aparece"):
        s.clica(nome="cmdFecha", titulo=TITULO)
        espera(lambda: nenhum(s, "lnS", "lnS2", "cmdFecha") and visiveis(s, "cmdAbre"), 15,
               "a janela recolhida")
        espera(lambda: centrada(s, janela), 15, "a janela centrada sobre o gráfico")
        png = s.captura("recolhida")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_recolhida.png"))
    with s.passo("expandir: as linhas voltam"):
        s.clica(nome="cmdAbre", titulo=TITULO)
        espera(lambda: visiveis(s, "lnS", "lnS2", "cmdFecha") and nenhum(s, "cmdAbre"), 15,
               "a janela expandida de novo")
    with s.passo("Lista de Ativos: a lista, sem a caixa da profundidade da busca"):
        s.clica(nome="lblForm3", titulo=TITULO)
        s.espera_controle(nome="rtbS", titulo=TITULO)
        # The depth the list search keeps is never shown.
        assert not s.procura(nome="txtDias", titulo=TITULO), "a caixa da profundidade à vista"
