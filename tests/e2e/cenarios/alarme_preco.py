"""Estudos > "Alarme de Médias Móveis e Preço": a price alarm for the demo
symbol, typed in small letters, is switched on above 1,00; the symbol is
kept in capitals and the price with two decimals, and at the chart's next
paint the legend's alarm check fires it (its latch is set in the store)
and draws its bell."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

TITULO = "^Alarme de Médias Móveis e Preço$"


def cenario(s):
    with s.passo("gráfico OFF - LINE do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        antes = s.captura_janela(janela, "grafico")
    with s.passo("a janela de alarmes abre em MM, desligada"):
        escolhe_menu(s, janela, 4, "mnuAlarmeMM")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboTipo", texto="^MM$")
        s.espera_controle(nome="cboAlarme", texto="^Média Móvel Exponencial 1$")
        s.espera_controle(nome="lblStatus", texto="^Status Atual: Desligado$")
    with s.passo("alarme de preço do ibov acima de 1"):
        s.clica(nome="cboTipo", titulo=TITULO)
        s.espera_controle(classe="QComboBoxListView")
        s.tecla("Down", "Return")
        s.espera_controle(nome="cboTipo", texto="^Preço$")
        s.clica(nome="cboPapel", titulo=TITULO)
        s.digita("ibov")
        s.tecla("Tab")
        s.espera_controle(nome="cboPapel", texto="^IBOV$")
        s.clica(nome="txtPreco", titulo=TITULO)
        s.digita("1")
        s.tecla("Tab")
        s.espera_controle(nome="txtPreco", texto="^1,00$")
        s.clica(nome="cmdAtiva", titulo=TITULO)
        s.espera_janela("^Sucesso$", 10)
        s.espera_controle(texto="Alarme ligado com sucesso")
        s.clica(texto="^OK$", titulo="^Sucesso$")
        s.espera_sem_janela("^Sucesso$")
        s.espera_controle(nome="lblStatus", texto="^Status Atual: Ligado$")
        s.captura("alarme-ligado")
        assert s.config("AlarmePreco", "IBOV-Status") == "ON"
        assert s.config("AlarmePreco", "IBOV-Preco") == "1,00"
        assert s.config("AlarmePreco", "IBOV-Operador") == "> (Maior)"
        assert s.config("AlarmePreco-Papel", "IBOV") == ""
    with s.passo("a legenda do gráfico mostra o alarme disparado"):
        s.fecha_pelo_x(s.espera_janela(TITULO))
        s.espera_sem_janela(TITULO)
        s.clica(nome="txtDias")
        s.espera_foco(nome="txtDias")
        s.tecla("ctrl+a")
        s.digita("120")
        s.tecla("Return")
        espera(lambda: s.config("AlarmePreco", "IBOV-Disparo") == "ON", 15, "o alarme disparado")
        s.espera_mudanca(janela, antes, "legenda-alarme")
    with s.passo("fechar"):
        fecha_programa(s, janela)
