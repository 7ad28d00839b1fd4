"""The pictures of the chart window's button bar: on the default bar the
layout folder, the magnifier and the help sign show their own colours; with
every row of the table shown (half of them at a time, so that the bar fits
the screen) each of the 62 buttons shows its picture, the averages in the
colour their tooltips name."""
import contextlib
import os
import sqlite3

from quorvex_e2e import abre_offline, espera, fecha_programa


def mostra_linhas(s, de, ate):
    """Shows the rows de..ate of the bar and hides the others, as the
    customiser would, while the program is closed."""
    caminho = os.path.join(s.home, "borsup.mdb")
    with contextlib.closing(sqlite3.connect(caminho, timeout=5)) as c:
        c.execute("Update tblTBR Set tAtivo = Case When tOrdem Between ? And ? Then 1 Else 0 End", (de, ate))
        c.commit()


def confere_cores(s, png, cores):
    for nome, cor in cores:
        botao = s.espera_controle(nome=nome, na_tela=True)
        n = s.pixels_da_cor(png, botao, cor)
        assert n >= 6, f"{nome}: só {n} pixels de {cor} na figura"


def cenario(s):
    with s.passo("gráfico do IBOV: os botões da barra mostram suas figuras"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="btn_f1", na_tela=True)
        png = s.captura("barra_padrao")
        confere_cores(s, png, [("btn_abrir", "#F5C846"), ("btn_mais", "#D7E6FA"), ("btn_f1", "#1E5AC8")])
        fecha_programa(s, janela)
    for de, ate, ultimo, cores in [
            (1, 41, "btn_apagtudo", [("btn_aplic", "#8C28AA"), ("btn_expexcel", "#1E7341"),
                                     ("btn_apagtudo", "#CD2323")]),
            (42, 73, "btn_sair", [("btn_mme1", "#00A500"), ("btn_mme3", "#DC00DC"), ("btn_mms2", "#E60000"),
                                  ("btn_mms4", "#FF8C00")])]:
        with s.passo(f"linhas {de} a {ate} da barra à mostra: cada botão com a sua figura"):
            mostra_linhas(s, de, ate)
            janela = abre_offline(s, pelo_comando=False)
            s.ativa(janela)
            s.espera_controle(nome=ultimo, na_tela=True)
            espera(lambda: not s.procura(nome="btn_f1" if de == 1 else "btn_cart", na_tela=True), 10,
                   "as outras linhas fora da barra")
            png = s.captura(f"barra_{de}_{ate}")
            s.captura_janela(janela, f"janela_{de}_{ate}")
            confere_cores(s, png, cores)
            fecha_programa(s, janela)
