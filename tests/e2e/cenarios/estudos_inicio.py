"""Manutenção > "Escolher quais estudos abrir junto com o programa": the
first simple moving average is set to start with a period of 9; the chart
window of the next start opens with it drawn (its default blue) without
any menu command."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa, responde

MANUTENCAO = 7
TITULO = "^Escolher quais estudos abrir junto com o programa$"
AZUL = "#0000FF"


def cenario(s):
    with s.passo("gráfico OFF - LINE sem médias"):
        janela = abre_offline(s)
        s.ativa(janela)
        p = s.espera_controle(nome="P")
        assert s.pixels_da_cor(s.captura("sem-media"), p, AZUL) < 20
    with s.passo("a janela abre em Auto Análise, não iniciada"):
        escolhe_menu(s, janela, MANUTENCAO, "mnuEscolherEstudos")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cmdEstudos", texto="^Auto Análise$")
        s.espera_controle(nome="optEst1", marcado=True)
    with s.passo("Média Móvel Simples 1 iniciada com 9 períodos"):
        s.clica(nome="cmdEstudos", titulo=TITULO)
        s.espera_controle(classe="QComboBoxListView")
        s.tecla(*["Down"] * 30, "Return")
        s.espera_controle(nome="cmdEstudos", texto="^Média Móvel Simples 1$")
        s.clica(nome="optEst0", titulo=TITULO)
        s.espera_controle(nome="optEst0", marcado=True)
        s.clica(nome="cmdSalvar", titulo=TITULO)
        s.espera_janela("^Pergunta$", 10)
        s.clica(texto="^Sim$", titulo="^Pergunta$")
        responde(s, "Período da Média Móvel Simples 1", "9")
        s.espera_janela("^Sucesso$", 10)
        s.espera_controle(texto="^Configuração salva com sucesso.$")
        s.clica(texto="^OK$", titulo="^Sucesso$")
        s.espera_sem_janela("^Sucesso$")
        s.espera_controle(nome="lblParam", texto="^9$")
        s.captura("estudos-inicio")
        assert s.config("Pref", "MMS1") == "9"
        s.fecha_pelo_x(s.espera_janela(TITULO))
        s.espera_sem_janela(TITULO)
    with s.passo("a nova janela de gráfico abre com a média"):
        fecha_programa(s, janela)
        janela = abre_offline(s, pelo_comando=False)
        p = s.espera_controle(nome="P")
        espera(lambda: s.pixels_da_cor(s.captura("com-media"), p, AZUL) > 50, 20,
               "a média azul no gráfico", intervalo=0.5)
    with s.passo("fechar"):
        fecha_programa(s, janela)
