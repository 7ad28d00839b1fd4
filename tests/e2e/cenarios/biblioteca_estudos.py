"""The custom-study editor's library: a stored study is listed and, chosen
in the name box, loaded into the window; saved under another name, it is in
the list and under Estudos > Estudos Personalizados > "Categoria: Pessoais"
at once; deleted, its file goes; a study file from elsewhere is imported
and offered to the runner."""
import base64
import os

from paineis_e2e import grava_estudo_pers
from quorvex_e2e import abre_menu, abre_offline, digita_caminho, espera, fecha_programa, responde

TITULO = "^Estudos Personalizados: ZQ-Script$"
DEFINICAO = ("@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]"
             ":Cor:Roxo:Estilo:0:Espessura:2@@SC@80@@SV@20@")


def ok(s, texto):
    s.espera_controle(texto=texto)
    s.responde_caixa("^OK$")
    espera(lambda: not s.procura(texto=texto), 10, "a mensagem fechar")


def cenario(s):
    pasta = os.path.join(s.home, "Arquivos", "Layout")
    de_fora = os.path.join(s.tmp, "Importado.esp")
    with s.passo("um estudo na pasta de estudos e outro fora dela"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Guardado", DEFINICAO)
        with open(de_fora, "wb") as f:
            f.write(base64.b64encode(DEFINICAO.encode("cp1252")))
    with s.passo("gráfico do IBOV e F8 abre o editor"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F8")
        editor = s.espera_janela(TITULO, 20)
        s.espera_controle(nome="cboNome", titulo=TITULO, na_tela=True)
    with s.passo("escolhido na lista, o estudo vem para a janela"):
        s.clica(nome="cboNome", titulo=TITULO)
        s.tecla("Down")
        ok(s, "^Estudo carregado com sucesso\\.$")
        s.espera_controle(nome="cboNome", texto="^Guardado$")
        s.espera_controle(nome="chkLinha0", marcado=True, titulo=TITULO)
        s.espera_controle(nome="chkSCV0", marcado=True, titulo=TITULO)
        s.captura_janela(editor, "carregado")
    with s.passo("Gravar com outro nome"):
        s.clica(nome="cmdGravar", titulo=TITULO)
        responde(s, "Nome do Estudo", "Copia 2")
        ok(s, "^Estudo Personalizado salvo com sucesso\\.$")
        assert os.path.exists(os.path.join(pasta, "Copia 2.esp"))
        s.espera_controle(nome="cboNome", texto="^Copia 2$")
        espera(lambda: s.config(".ESP", "Copia 2") == DEFINICAO, 10, "a cópia guardada para os estudos")
    with s.passo("o estudo gravado está no menu sem reiniciar"):
        abre_menu(s, janela, 4)
        s.clica(s.espera_controle(nome="mnuEstudos15", classe="QAction"))
        s.clica(s.espera_controle(nome="mnuEstPers3", classe="QAction", texto="^Categoria: Pessoais$"))
        s.espera_controle(classe="QAction", texto="^: Copia 2$")
        s.captura("menu")
        for _ in range(3):
            s.tecla("Escape")
        espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    with s.passo("Excluir apaga o arquivo"):
        s.ativa(editor)
        s.clica(nome="cmdExcluir", titulo=TITULO)
        s.espera_controle(texto="^Excluindo: \"Copia 2\"")
        s.responde_caixa("^Sim$")
        ok(s, "^Estudo \"Copia 2\" excluído com sucesso\\.$")
        assert not os.path.exists(os.path.join(pasta, "Copia 2.esp"))
    with s.passo("Importar traz o arquivo de fora"):
        s.clica(nome="cmdImport", titulo=TITULO)
        digita_caminho(s, "Importar Estudo Personalizado", de_fora)
        ok(s, "^Estudo Personalizado importado com sucesso\\.$")
        assert os.path.exists(os.path.join(pasta, "Importado.esp"))
        espera(lambda: s.config(".ESP", "Importado") == DEFINICAO, 10, "o estudo importado guardado para os estudos")
    with s.passo("fechar"):
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 15)
        fecha_programa(s, janela)
