"""A custom study whose code does not compile is refused where it is
written: OK of the line frame shows the interpreter's error with its line
and keeps the frame open on the code. A study that does compile but cannot
run (a loop without end) is chosen for auxiliary pane 1: its first line is
still painted and the status line says which line failed and why."""
from paineis_e2e import ROXO, grava_estudo_pers, grava_no_painel_1
from quorvex_e2e import abre_offline, escolhe_menu, espera

TITULO = "^Estudos Personalizados: ZQ-Script$"
# Line 1 a purple 14-bar average; line 2 runs out of the script's steps.
DEFINICAO = ("@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Roxo:Estilo:0:"
             "Espessura:2@@Linha2@:Linha:Linha 2:Tipo:Função:Func:X = 0\r\nDo While 1 = 1\r\n  X = X + 1\r\n"
             "Loop\r\nFunc = X:Cor:Azul:Estilo:0:Espessura:1@")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("um estudo gravado antes, que não roda"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Sem Fim", DEFINICAO)
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
    with s.passo("F8 abre o editor; a linha 1 em código próprio"):
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F8")
        editor = s.espera_janela(TITULO, 20)
        s.clica(nome="chkLinha0", titulo=TITULO)
        s.espera_controle(nome="chkLinha0", marcado=True)
        s.clica(nome="cmdEdit0", titulo=TITULO)
        s.espera_foco(nome="txtLinha")
        s.clica(nome="cboMM", titulo=TITULO)
        espera(lambda: s.procura(classe="QComboBoxListView", na_tela=True), 10, "a lista de tipos abrir")
        s.digita("F")
        s.tecla("Return")
        s.espera_controle(nome="cboMM", texto="^Função$")
    with s.passo("OK recusa o código com erro de sintaxe, com a linha do erro"):
        s.clica(nome="rtbFunc", titulo=TITULO)
        s.espera_foco(nome="rtbFunc")
        s.tecla("ctrl+a")
        s.digita("MMS[Fe_A; Var1] + FOO(3")
        s.clica(nome="cmdOK", titulo=TITULO)
        s.espera_controle(texto=r"^Erro na linha 1 do código: '\)' esperado$", titulo="^Erro$")
        s.captura("erro_sintaxe")
        s.responde_caixa("^OK$", "^Erro$")
        espera(lambda: not s.procura(titulo="^Erro$"), 10, "a mensagem fechar")
        # The frame stays open on the code, nothing stored.
        s.espera_controle(nome="cmdOK", titulo=TITULO, na_tela=True)
        s.espera_controle(nome="rtbFunc", titulo=TITULO, na_tela=True)
        s.clica(nome="cmdCancel", titulo=TITULO)
        espera(lambda: not s.procura(nome="cmdOK", titulo=TITULO, na_tela=True), 10, "o quadro da linha fechar")
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 10)
    with s.passo("o estudo que não roda no gráfico auxiliar 1"):
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")
        grava_no_painel_1(s, ": Sem Fim{[14_")
    with s.passo("a linha 1 desenhada e a linha de estado diz o que falhou"):
        s.espera_controle(nome="lblStatus", tempo=30,
                          texto='^Estudo "Sem Fim" não pôde ser calculado: Linha 2: Limite de passos do script esgotado$')

        def desenhado():
            painel = s.espera_controle(nome="P2_0")
            return s.pixels_da_cor(s.captura("estudo"), painel, ROXO) > 50
        espera(desenhado, 20, "a linha roxa do estudo no gráfico auxiliar 1")
        s.captura_janela(janela, "estudo_falha")
