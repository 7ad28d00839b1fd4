"""The Fibonacci levels' settings from Desenhar > Fibonacci > "Cores e
Configs do Fibonacci": the window opens on the black background's 0 % and
100 % line (white, fixed at 100 %); the 38,2 % level hidden and saved under
the black background only; the reset, confirmed, brings both backgrounds
back; closed, the colour settings' item of Manutenção opens it afresh."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

TITULO = "^Cores e Configs do Fibonacci$"
NIVEL = "Fibo   38,2%"


def cenario(s):
    with s.passo("gráfico OFF - LINE: as cores padrão dos níveis estão guardadas"):
        janela = abre_offline(s)
        s.ativa(janela)
        espera(lambda: s.config("CorFibos-1", NIVEL) == "Azul-petróleo", 15, "os padrões do Fibonacci")
    with s.passo("Desenhar > Fibonacci > Cores e Configs do Fibonacci"):
        escolhe_menu(s, janela, 3, "mnuDesenhar9", "mnuTracarFibo13")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="optFundo1", marcado=True)
        s.espera_controle(nome="cboCor", texto="^Branco$")
        s.espera_controle(nome="txtPerc", texto="^100$")
    with s.passo("o nível de 38,2% invisível no fundo preto"):
        s.clica(nome="cmdEstudos", titulo=TITULO)
        s.espera_controle(classe="QComboBoxListView")
        s.tecla("Down", "Down", "Down", "Return")
        s.espera_controle(nome="txtPerc", texto="^38,2$")
        espera(lambda: not s.procura(classe="QComboBoxListView"), 10, "a lista fechar")
        s.clica(nome="chkInvisivel", titulo=TITULO)
        s.espera_controle(nome="chkInvisivel", marcado=True)
        s.captura("fibonacci-invisivel")
        s.clica(nome="cmdSalvar", titulo=TITULO)
        s.espera_janela("^Sucesso$", 10)
        s.clica(texto="^OK$", titulo="^Sucesso$")
        s.espera_sem_janela("^Sucesso$")
        assert s.config("CorFibos-1", NIVEL) == "INV"
        assert s.config("CorFibos-0", NIVEL) == "Azul"
        assert s.config("PercFibos-1", NIVEL) == "382"
    with s.passo("restaurar as configurações originais"):
        s.clica(nome="cmdReset", titulo=TITULO)
        s.espera_janela("^Pergunta$", 10)
        s.espera_controle(texto="Tem certeza que deseja voltar os padrões de TODAS")
        s.clica(texto="^Sim$", titulo="^Pergunta$")
        s.espera_janela("^Sucesso$", 10)
        s.espera_controle(texto="^Configurações restauradas com sucesso.$")
        s.clica(texto="^OK$", titulo="^Sucesso$")
        s.espera_sem_janela("^Sucesso$")
        assert s.config("CorFibos-1", NIVEL) == "Azul-petróleo"
        s.espera_controle(nome="chkInvisivel", marcado=False)
    with s.passo("fechada, Manutenção > Cores a abre de novo, lida da configuração"):
        s.fecha_pelo_x(s.espera_janela(TITULO))
        s.espera_sem_janela(TITULO)
        escolhe_menu(s, janela, 7, "mnuCores", "mnuCoresMFN1")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cmdEstudos", texto="^Fibo   0%   e   100%$")
        s.espera_controle(nome="optFundo1", marcado=True)
    with s.passo("fechar"):
        s.fecha_pelo_x(s.espera_janela(TITULO))
        s.espera_sem_janela(TITULO)
        fecha_programa(s, janela)
