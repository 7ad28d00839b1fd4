"""The moving averages' colours from Manutenção > Cores: the demo chart
shows its first simple moving average in its default blue; in "Cores e
Espessuras das Médias Móveis" that average is given "Laranja-escuro" and
saved, and the chart's line is drawn in orange at once."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa, responde

MANUTENCAO = 7
TITULO = "^Cores e Espessuras das Médias Móveis$"
LARANJA = "#FF8000"
MMS1 = "Média Móvel Simples 1"


def cenario(s):
    with s.passo("gráfico OFF - LINE com a MMS 1"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P")
        escolhe_menu(s, janela, 4, "mnuEstudos19", "mnuMA1")
        responde(s, "Período da Média Móvel Simples 1", "9")
        espera(lambda: s.config("CorMMs", MMS1) == "Azul", 10, "a cor padrão da média")
        espera(lambda: s.pixels_da_cor(s.captura("mms1-azul"), p, "#0000FF") > 50, 15,
               "a média azul no gráfico", intervalo=0.5)
        assert s.pixels_da_cor(s.captura("antes"), p, LARANJA) < 20
    with s.passo("Manutenção > Cores > Cores e Espessuras das Médias Móveis"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuCores", "mnuCoresMFN0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cmdEstudos", texto="^Média Móvel Exponencial 1$")
        s.espera_controle(nome="cboCor", texto="^Verde$")
    with s.passo("a MMS 1 escolhida mostra a sua cor guardada"):
        s.clica(nome="cmdEstudos", titulo=TITULO)
        s.espera_controle(classe="QComboBoxListView")
        s.tecla(*["Down"] * 10, "Return")
        s.espera_controle(nome="cmdEstudos", texto=f"^{MMS1}$")
        s.espera_controle(nome="cboCor", texto="^Azul$")
    with s.passo("Laranja-escuro salvo"):
        s.clica(nome="cboCor", titulo=TITULO)
        s.espera_controle(classe="QComboBoxListView")
        s.tecla("End", "Return")
        s.espera_controle(nome="cboCor", texto="^Laranja-escuro$")
        s.captura("dialogo-medias")
        s.clica(nome="cmdSalvar", titulo=TITULO)
        s.espera_janela("^Sucesso$", 10)
        s.espera_controle(texto=f"Configurações da {MMS1}")
        s.clica(texto="^OK$", titulo="^Sucesso$")
        s.espera_sem_janela("^Sucesso$")
        assert s.config("CorMMs", MMS1) == "Laranja-escuro"
        assert s.config("CorMMs", "Média Móvel Exponencial 1") == "Verde"
    with s.passo("o gráfico desenha a média em laranja"):
        espera(lambda: s.pixels_da_cor(s.captura("mms1-laranja"), p, LARANJA) > 50, 15,
               "a média laranja no gráfico", intervalo=0.5)
    with s.passo("fechar"):
        s.fecha_pelo_x(s.espera_janela(TITULO))
        s.espera_sem_janela(TITULO)
        fecha_programa(s, janela)
