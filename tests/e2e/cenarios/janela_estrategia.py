"""The strategy window on the demo chart of IBOV, opened from the menu
"Estratégias & Robô": a chart without studies says so and the window stays;
"Ver no Gráfico" there asks for the buy and sell studies and applies
nothing. With MACD in the first auxiliary pane the window opens with it
ticked on both sides. On "Parâmetros" a fixed stop loss of 1,50 is set, on "Relat. && Robô" the
Mondays are excluded from the entries and a capital made of letters becomes
10.000; "Ver no Gráfico" applies the strategy and closes the window. F12
opens it again with the stop and the weekday filter as they were applied."""
import shutil
import os

from estrategia_e2e import TITULO, marca
from paineis_e2e import aceita_perguntas
from quorvex_e2e import abre_offline, escolhe_menu, espera

FUCSIA = "#FF00FF"


def digita_em(s, nome, texto):
    s.clica(nome=nome, titulo=TITULO)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)
    s.tecla("Tab")


def fecha_aviso(s, titulo, texto):
    s.espera_janela(f"^{titulo}$", 15)
    s.espera_controle(titulo=f"^{titulo}$", texto=texto)
    s.responde_caixa("^OK$", f"^{titulo}$")


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("Estratégias & Robô > Aplicar Estratégia: sem estudos no gráfico"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        fecha_aviso(s, "Advertência", "^Sem estudos para aplicar estratégia.$")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO)
    with s.passo("Ver no Gráfico sem estudos marcados: o aviso, a janela fica e nada é aplicado"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        fecha_aviso(s, "Advertência", "^Selecione quais estudos marcarão a Compra e a Venda.$")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="chkCEst0", titulo=TITULO, na_tela=True)
        s.fecha_pelo_x(int(s.procura(titulo=TITULO)[0].janela))
        s.espera_sem_janela(TITULO)
    with s.passo("MACD no gráfico auxiliar 1: a janela abre com ele na compra e na venda"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=True)
        s.espera_controle(nome="chkVEst0", titulo=TITULO, marcado=True)
    with s.passo("Parâmetros: stop fixo de perda em 1,50"):
        s.clica(nome="lblForm1", titulo=TITULO)
        marca(s, "chkStop")
        s.espera_controle(nome="chkStop", marcado=True)
        marca(s, "optStop0")
        s.espera_controle(nome="optStop0", marcado=True)
        marca(s, "chkLG1")
        s.espera_controle(nome="chkLG1", marcado=True)
        digita_em(s, "txtStop1", "1,5")
        s.espera_controle(nome="txtStop1", texto="^1,50$")
    with s.passo("Relat. && Robô: capital inválido e segundas-feiras excluídas"):
        s.clica(nome="lblForm4", titulo=TITULO)
        digita_em(s, "txtAplica", "abc")
        s.espera_controle(nome="txtAplica", texto=r"^10\.000$")
        s.clica(nome="cmdFSemana", titulo=TITULO)
        lista = s.espera_controle(nome="lstSemana", titulo=TITULO)
        # The check box of the first item ("2ª").
        s.aponta(lista.x + 12, lista.y + 10)
        s.xdotool("click", 1)
        s.clica(nome="cmdOK_Semana", titulo=TITULO)
        espera(lambda: not s.procura(nome="lstSemana"), 10, "o painel dos dias da semana fechar")
        botao = s.espera_controle(nome="cmdFSemana", titulo=TITULO)
        espera(lambda: s.pixels_da_cor(s.captura("filtro"), botao, FUCSIA) > 50, 10, "a marca do filtro ativo")
    with s.passo("Ver no Gráfico: a estratégia aplicada e a janela fechada"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)
    with s.passo("F12: a janela volta com o stop e o filtro aplicados"):
        s.ativa(janela)
        s.clica(nome="P")
        s.tecla("F12")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm1", titulo=TITULO)
        s.espera_controle(nome="chkStop", marcado=True)
        s.espera_controle(nome="optStop0", marcado=True)
        s.espera_controle(nome="chkLG1", marcado=True)
        s.espera_controle(nome="txtStop1", texto="^1,50$")
        png = s.captura("parametros")
        s.clica(nome="lblForm4", titulo=TITULO)
        botao = s.espera_controle(nome="cmdFSemana", titulo=TITULO)
        espera(lambda: s.pixels_da_cor(s.captura("filtro_reaberto"), botao, FUCSIA) > 50, 10,
               "a marca do filtro ativo ao reabrir")
        ids = [c.janela for c in s.procura(titulo=TITULO)]
        final = s.captura_janela(int(ids[0]), "janela_estrategia")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_parametros.png"))
            shutil.copy(final, os.path.join(capturas, "estrategia_relatorios.png"))
