"""The keyboard as a user drives it: after a symbol typed in "Ativo" and
Return, F8 still opens the custom-study editor (the window's shortcuts
act wherever the focus is); in the study search the arrow and Return run
the chosen row; the pane chooser asks its question, stays on Escape and
takes the focused button on Return."""
from paineis_e2e import aceita_perguntas, texto_painel
from quorvex_e2e import abre_offline, abre_simbolo, escolhe_menu, espera


def cenario(s):
    with s.passo("PETR4 digitado em Ativo e Return; F8 abre o editor"):
        janela = abre_offline(s)
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        assert s.focado() and s.focado().nome in ("txtTicker", ""), s.focado()
        s.tecla("F8")
        editor = s.espera_janela("^Estudos Personalizados: ZQ-Script$", 15)
        s.fecha_pelo_x(editor)
        s.espera_sem_janela("^Estudos Personalizados: ZQ-Script$")
    with s.passo("busca de estudos: seta e Return abrem o estudo escolhido"):
        s.ativa(janela)
        s.clica(nome="txtBuscaEstudos")
        s.espera_foco(nome="txtBuscaEstudos")
        s.digita("Histograma")
        lista = s.espera_controle(nome="lstEstudos", na_tela=True)
        s.captura("busca")
        caixa = s.espera_controle(nome="txtBuscaEstudos")
        assert lista.largura >= caixa.largura, (lista, caixa)
        s.tecla("Down", "Return")
        aceita_perguntas(s, "Histograma MACD", 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^Histograma MACD")
    with s.passo("escolha do gráfico auxiliar: a pergunta, Escape fica, Return escolhe"):
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuTrix")
        s.espera_controle(nome="lblPergunta", texto="^Em qual gráfico auxiliar", na_tela=True)
        s.captura("escolha-painel")
        s.tecla("Escape")
        s.espera_controle(nome="cmd1231", texto="^Novo Gráfico Auxiliar$", na_tela=True)
        s.tecla("Tab")
        s.espera_foco(nome="cmd1231")
        s.tecla("Return")
        aceita_perguntas(s, "Trix", 1)
        s.espera_controle(nome="lblTituloP2_1", texto=r"^Trix")
        espera(lambda: texto_painel(s, 0).startswith("Histograma MACD{["), 5, "o histograma no painel 1")
