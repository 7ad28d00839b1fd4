"""F8 on the chart opens the custom-study editor; a line is taken into the
study and programmed in its edit frame; "Gravar" asks for the study's name
and, given none, saves nothing; closed and opened again, the editor starts
afresh."""
from quorvex_e2e import abre_offline, espera, fecha_programa

TITULO = "^Estudos Personalizados: ZQ-Script$"


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
    with s.passo("F8 abre o editor de estudos"):
        s.tecla("F8")
        editor = s.espera_janela(TITULO, 20)
        s.espera_controle(nome="chkLinha0", titulo=TITULO, na_tela=True)
        s.captura_janela(editor, "editor")
    with s.passo("a linha 1 entra no estudo e abre com os padrões"):
        s.clica(nome="chkLinha0", titulo=TITULO)
        s.espera_controle(nome="chkLinha0", marcado=True)
        s.clica(nome="cmdEdit0", titulo=TITULO)
        s.espera_foco(nome="txtLinha")
        s.espera_controle(nome="txtLinha", texto="^Linha 1$")
        s.espera_controle(nome="cboMM", texto="^Média Móvel Simples$")
        s.digita(" Media:X")
        s.espera_controle(nome="txtLinha", texto="^Linha 1 MediaX$")
        s.captura_janela(editor, "linha-1")
        s.clica(nome="cmdOK", titulo=TITULO)
        espera(lambda: not s.procura(nome="cmdOK", titulo=TITULO), 10, "o quadro da linha fechar")
    with s.passo("Gravar pede o nome; sem nome, nada é salvo"):
        s.clica(nome="cmdGravar", titulo=TITULO)
        s.espera_janela("^Nome do Estudo$", 15)
        s.espera_controle(texto="^Escolha o nome deste estudo:$")
        s.tecla("Escape")
        s.espera_controle(texto="^O estudo não foi salvo\\.$")
        s.responde_caixa("^OK$")
        espera(lambda: not s.procura(texto="^O estudo não foi salvo\\.$"), 10, "o aviso fechar")
    with s.passo("fechado e aberto de novo, o editor começa limpo"):
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 15)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F8")
        s.espera_janela(TITULO, 20)
        s.espera_controle(nome="chkLinha0", marcado=False, titulo=TITULO)
        s.espera_controle(nome="cmdEdit0", titulo=TITULO)
    with s.passo("fechar"):
        fecha_programa(s, janela)
