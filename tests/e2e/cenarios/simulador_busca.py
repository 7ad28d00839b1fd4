"""The trade-filter simulator from a list search, on line: MACD in PETR4's
first pane marks the buys and the sells; with the strategy window's MLP
option ticked, the MLP frame's "&Procurar" over the chart's demo stock
PETR4 opens the simulator window on the search's trades in place of the report: its caption, the
month table, the year table with its "Total" row and the equity chart. A
month row ticked from the keyboard stays with no trade and no result and
moves the total; a stop gain alone typed in its box and "MLP" changes the
tables (the search fires on the next bar: the trades' bars are found from
their fill bars);
its first equity chart stepped chart window 1's view back (Shift+Left):
closed, the chart is back with its price pane focused, zoomed in a step
("+": fewer bars than before); the window opens again from the main menu's
"Simulador MLP (Última Busca)" on the same trades."""
import shutil

from corridas_e2e import entra_online, macd_no_painel_1
from estrategia_e2e import TITULO, liga
from quorvex_e2e import abre_simbolo, escolhe_menu, espera
from simulador_e2e import SIMULADOR, linhas, marca_linha, tabela, total


def numero(texto):
    return float(texto.replace(".", "").replace(",", "."))


def imagem_parada(s, janela, nome):
    """A picture of the window once two taken in a row agree."""
    ultima = [s.captura_janela(janela, nome)]

    def igual():
        nova = s.captura_janela(janela, nome)
        if s.pixels_diferentes(ultima[0], nova) < 200:
            return nova
        ultima[0] = nova
        return None
    return espera(igual, 10, f"a janela parada ({nome})")


def cenario(s):
    with s.passo("on-line: PETR4 com MACD; a estratégia marca compra e venda pelo MACD"):
        janela = entra_online(s)
        abre_simbolo(s, janela, "PETR4")
        janela = s.espera_janela(r"^PETR4 \(D\) - ", 30)
        macd_no_painel_1(s, janela)
        dias = int(s.espera_controle(nome="txtDias", titulo=r"^PETR4 \(D\) - ", texto=r"^\d+$").texto)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        liga(s, "chkCEst0")
        liga(s, "chkVEst0")
    with s.passo("a opção MLP marcada e Procurar sobre PETR4: o simulador no lugar do relatório"):
        s.clica(nome="lblForm4", titulo=TITULO)
        c = s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=False)
        s.aponta(c.x + 8, c.y + c.altura // 2)
        s.xdotool("click", 1)
        s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=True)
        # The chart's symbol alone is the contract list: the frame's own
        # "Procurar" searches it.
        s.clica(s.espera_controle(nome="cmdBuscaMLP", titulo=TITULO, na_tela=True))
        simulador = s.espera_janela(SIMULADOR, 90)
        assert not s.janelas("^Sucesso$"), "o simulador toma o lugar da mensagem"
        mes = tabela(s, 3, texto=r"^\d\d;")
        meses = linhas(mes)
        assert all(len(l) == 4 and l[0].isdigit() for l in meses), mes.texto
        resultado, operacoes = total(s)
        assert numero(operacoes) > 0, (resultado, operacoes)
        s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
        # The index history (here from the main database: the stand-in has no
        # index page) sorts the trades' days around holidays.
        s.espera_controle(nome="lvwMLP20", titulo=SIMULADOR, texto="(Antes|Depois|Normal);")
        s.espera_controle(nome="lblMLP", titulo=SIMULADOR, texto="^Operando Comprado - PETR4")
        aberto = s.captura_janela(simulador, "simulador_aberto")
        s.nao_vazia(aberto)
    with s.passo("um mês marcado pelo teclado: sem operações nem resultado, o total muda"):
        # The month with the largest result, so that the total moves.
        alvo = max(range(len(meses)), key=lambda i: abs(numero(meses[i][1])))
        texto_mes, resultado_mes = meses[alvo][0], numero(meses[alvo][1])
        assert resultado_mes != 0, meses
        marca_linha(s, 3, alvo)

        def mes_zerado():
            l = [l for l in linhas(tabela(s, 3)) if l[0] == texto_mes]
            return l and numero(l[0][1]) == 0 and l[0][2] == "0"
        espera(mes_zerado, 30, f"o mês {texto_mes} sem operações")
        novo_resultado, novas_operacoes = total(s)
        assert abs(numero(novo_resultado) - (numero(resultado) - resultado_mes)) < 0.011, \
            (resultado, resultado_mes, novo_resultado)
        assert numero(novas_operacoes) < numero(operacoes), (operacoes, novas_operacoes)
        marcado = s.captura_janela(simulador, "simulador_mes_marcado")
    with s.passo("só um Stop Gain digitado e MLP: as tabelas mudam"):
        antes = tabela(s, 3).texto
        s.clica(nome="txtGain", titulo=SIMULADOR)
        s.espera_foco(nome="txtGain")
        s.tecla("ctrl+a")
        s.digita("0,5")
        s.clica(nome="cmdMLP", titulo=SIMULADOR)
        espera(lambda: tabela(s, 3).texto != antes, 30, "a tabela de meses refeita com o stop")
        s.espera_controle(nome="txtGain", titulo=SIMULADOR, texto="^0,5$")
        s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
        com_stop = s.captura_janela(simulador, "simulador_stop")
    with s.passo("fechado, o gráfico 1 volta um passo mais perto"):
        s.fecha_pelo_x(simulador)
        s.espera_sem_janela(SIMULADOR)
        grafico = s.espera_janela(r"^PETR4 \(D\) - ", 15)
        # Shift+Left of the first equity chart gave the price pane the
        # focus; the close's "+" shows fewer bars.
        s.espera_foco(nome="P")
        espera(lambda: int(s.espera_controle(nome="txtDias", titulo=r"^PETR4 \(D\) - ", texto=r"^\d+$").texto) < dias,
               15, f"menos de {dias} barras")
        imagem_parada(s, grafico, "grafico_fechado")
    with s.passo("o menu principal abre o simulador de novo nas mesmas operações"):
        escolhe_menu(s, janela, 5, "mnuMLP")
        s.espera_janela(SIMULADOR, 30)
        # A new load: the filters start empty again (every trade counts),
        # the stop typed stays in its box.
        espera(lambda: numero(total(s)[1]) == numero(operacoes), 20, "todas as operações da busca de novo")
        s.espera_controle(nome="txtGain", titulo=SIMULADOR, texto="^0,5$")
        s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
    capturas = s.pasta_capturas_docs()
    if capturas:
        for origem, nome in ((aberto, "simulador_aberto.png"), (marcado, "simulador_mes_marcado.png"),
                             (com_stop, "simulador_stop.png")):
            shutil.copy(origem, f"{capturas}/{nome}")
