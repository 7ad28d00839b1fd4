"""A custom study written in the editor from nothing: line 1 programmed as a
14-period simple moving average in purple, both levels ticked, saved as
"Meu Estudo" (the study file holds exactly that definition); the editor
closed, the study chosen from Estudos > Estudos Personalizados > Categoria:
Pessoais for auxiliary pane 1, its values accepted, stored for the pane and
painted there with its levels. The editor opened again loads the study
from its name list (its line opens as it was saved) and deletes it after
the question."""
import base64
import os

from paineis_e2e import espera_linha_roxa_e_niveis, grava_no_painel_1, texto_painel
from quorvex_e2e import abre_menu, abre_offline, espera, fecha_programa

TITULO = "^Estudos Personalizados: ZQ-Script$"
NOME = "Meu Estudo"
DEFINICAO = ("@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Roxo:Estilo:0:"
             "Espessura:1@@SC@80@@SV@20@")


def arquivo_do_estudo(s):
    return os.path.join(s.home, "Arquivos", "Layout", NOME + ".esp")


def definicao_gravada(s):
    with open(arquivo_do_estudo(s), "rb") as f:
        return base64.b64decode(b"".join(f.read().split())).decode("cp1252")


def abre_editor(s, janela):
    s.ativa(janela)
    s.clica(nome="P")
    s.espera_foco(nome="P")
    s.tecla("F8")
    editor = s.espera_janela(TITULO, 20)
    s.espera_controle(nome="chkLinha0", titulo=TITULO, na_tela=True)
    return editor


def responde(s, titulo, texto, botao):
    """Waits for a message box of that title and text and presses one of its buttons."""
    s.espera_controle(texto=texto, titulo=titulo)
    s.clica(texto=f"^{botao}$", classe="QPushButton", titulo=titulo)
    espera(lambda: not s.procura(texto=texto, titulo=titulo), 10, f"a mensagem '{titulo}' fechar")


def cenario(s):
    # The colours looked for are those of the white background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("F8 abre o editor de estudos"):
        editor = abre_editor(s, janela)
    with s.passo("a linha 1: média móvel simples de 14 períodos, roxa"):
        s.clica(nome="chkLinha0", titulo=TITULO)
        s.espera_controle(nome="chkLinha0", marcado=True)
        s.clica(nome="cmdEdit0", titulo=TITULO)
        s.espera_foco(nome="txtLinha")
        s.espera_controle(nome="cboMM", texto="^Média Móvel Simples$")
        s.clica(nome="txtPer", titulo=TITULO)
        s.espera_foco(nome="txtPer")
        s.tecla("ctrl+a")
        s.digita("14")
        s.espera_controle(nome="txtPer", texto="^14$")
        s.clica(nome="cboCor", titulo=TITULO)
        # The open colour list finds "Roxo" by its first letter.
        espera(lambda: s.procura(classe="QComboBoxListView", na_tela=True) or s.procura(nome="cboCor", texto="^Roxo$"),
               10, "a lista de cores abrir")
        s.digita("R")
        s.tecla("Return")
        s.espera_controle(nome="cboCor", texto="^Roxo$")
        s.captura_janela(editor, "linha-1")
        s.clica(nome="cmdOK", titulo=TITULO)
        espera(lambda: not s.procura(nome="cmdOK", titulo=TITULO), 10, "o quadro da linha fechar")
    with s.passo("as retas de sobre-compra e sobre-venda"):
        s.clica(nome="chkSCV0", titulo=TITULO)
        s.espera_controle(nome="txtSCV0", texto="^80$")
        s.clica(nome="chkSCV1", titulo=TITULO)
        s.espera_controle(nome="txtSCV1", texto="^20$")
        s.captura_janela(editor, "estudo")
    with s.passo("Gravar com o nome \"Meu Estudo\""):
        s.clica(nome="cmdGravar", titulo=TITULO)
        s.espera_controle(classe="QLineEdit", titulo="^Nome do Estudo$")
        s.espera_foco(classe="QLineEdit")
        s.tecla("ctrl+a")
        s.digita(NOME)
        s.tecla("Return")
        responde(s, "^Sucesso$", "^Estudo Personalizado salvo com sucesso\\.$", "OK")
        s.espera_controle(nome="cboNome", texto=f"^{NOME}$", titulo=TITULO)
        definicao = definicao_gravada(s)
        assert definicao == DEFINICAO, definicao
    with s.passo("o editor fechado"):
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 15)
    with s.passo("Estudos > Estudos Personalizados > Categoria: Pessoais > : Meu Estudo, no gráfico auxiliar 1"):
        abre_menu(s, janela, 4)
        s.clica(s.espera_controle(nome="mnuEstudos15", classe="QAction"))
        s.clica(s.espera_controle(texto="^Categoria: Pessoais$", classe="QAction"))
        s.clica(s.espera_controle(texto=f"^: {NOME}$", classe="QAction"))
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")

        grava_no_painel_1(s, f": {NOME}{{[")
        assert texto_painel(s, 0) == f": {NOME}{{[14_0_0_0_20_80_]}}", texto_painel(s, 0)
    with s.passo("a linha roxa do estudo e as retas no gráfico auxiliar 1"):
        espera_linha_roxa_e_niveis(s, 30)
        s.captura_janela(janela, "estudo_do_editor")
    with s.passo("o editor aberto de novo carrega o estudo pela lista de nomes"):
        editor = abre_editor(s, janela)
        s.clica(nome="cboNome", titulo=TITULO)
        s.espera_foco(nome="cboNome")
        s.tecla("alt+Down")
        espera(lambda: s.procura(classe="QComboBoxListView", na_tela=True), 10, "a lista de nomes abrir")
        s.digita("M")
        s.tecla("Return")
        responde(s, "^Sucesso$", "^Estudo carregado com sucesso\\.$", "OK")
        s.espera_controle(nome="chkLinha0", marcado=True, titulo=TITULO)
        s.espera_controle(nome="cmdEdit0", titulo=TITULO)
        s.espera_controle(nome="chkSCV0", marcado=True, titulo=TITULO)
        s.espera_controle(nome="txtSCV1", texto="^20$", titulo=TITULO)
        s.espera_controle(nome="lblFlag", texto="^Estudo Pessoal$", titulo=TITULO)
        s.captura_janela(editor, "carregado")
    with s.passo("a linha 1 carregada abre como foi gravada"):
        s.clica(nome="cmdEdit0", titulo=TITULO)
        s.espera_foco(nome="txtLinha")
        s.espera_controle(nome="cboMM", texto="^Média Móvel Simples$")
        s.espera_controle(nome="txtPer", texto="^14$")
        s.espera_controle(nome="cboCor", texto="^Roxo$")
        s.clica(nome="cmdCancel", titulo=TITULO)
        espera(lambda: not s.procura(nome="cmdOK", titulo=TITULO), 10, "o quadro da linha fechar")
    with s.passo("Excluir apaga o estudo depois da pergunta"):
        s.clica(nome="cmdExcluir", titulo=TITULO)
        responde(s, "^Pergunta$", f"^Excluindo: \"{NOME}\"", "Sim")
        responde(s, "^Sucesso$", f"^Estudo \"{NOME}\" excluído com sucesso\\.$", "OK")
        assert not os.path.exists(arquivo_do_estudo(s))
    with s.passo("fechar"):
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 15)
        fecha_programa(s, janela)
