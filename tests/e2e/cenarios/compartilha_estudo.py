"""The custom-study editor's "Riv Uduvu" button shares the study named in the
name box: with nothing named it does nothing, and in an off-line session it
says that sharing needs the service, before it looks for the study."""
from quorvex_e2e import abre_offline, fecha_programa

TITULO = "^Estudos Personalizados: ZQ-Script$"
OFFLINE = "^Função não disponível off-line\\.$"


def cenario(s):
    with s.passo("gráfico do IBOV e F8 abre o editor"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F8")
        editor = s.espera_janela(TITULO, 20)
        s.espera_controle(nome="cmdComp", titulo=TITULO, na_tela=True)
    with s.passo("sem nome, Riv Uduvu não faz nada"):
        s.clica(nome="cmdComp", titulo=TITULO)
        s.espera_foco(nome="cmdComp")
        if s.procura(texto=OFFLINE):
            raise AssertionError("mensagem sem nome de estudo")
    with s.passo("com um nome, a sessão off-line é avisada"):
        s.clica(nome="cboNome", titulo=TITULO)
        s.digita("Meu Estudo")
        s.clica(nome="cmdComp", titulo=TITULO)
        s.espera_janela("^Programa Off-line$", 15)
        s.espera_controle(texto=OFFLINE)
        s.captura("offline")
        s.responde_caixa("^OK$")
        s.espera_sem_janela("^Programa Off-line$", 10)
    with s.passo("fechar"):
        s.fecha_pelo_x(editor)
        s.espera_sem_janela(TITULO, 15)
        fecha_programa(s, janela)
