"""The toolbar customiser from the bar's right-click menu: unmarking
"Visível" of the first row ("Minha Carteira") takes its button off the bar
at once, and the bar comes up without it after a restart."""
from quorvex_e2e import abre_offline, espera, fecha_programa


def cenario(s):
    with s.passo("gráfico do IBOV com o botão Minha Carteira"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="btn_cart", na_tela=True)
    with s.passo("botão direito na barra: Customizar Barra de Ferramentas"):
        s.clica(nome="btn_mais", botao=3)
        s.clica(nome="mnuBarra1")
        s.espera_janela("^Customizar Barra de Ferramentas$", 15)
        s.espera_foco(nome="lstLinhas")
    with s.passo('espaço desmarca "Visível" da primeira linha: o botão sai da barra'):
        s.tecla("space")
        espera(lambda: s.consulta("borsup.mdb", "Select tAtivo From tblTBR Where tKey='cart'") == [(0,)], 10,
               "a linha gravada oculta")
        espera(lambda: not s.procura(nome="btn_cart", na_tela=True), 10, "o botão sair da barra")
    with s.passo("Cancelar fecha e a mudança fica"):
        s.tecla("Escape")
        s.espera_sem_janela("^Customizar Barra de Ferramentas$")
        fecha_programa(s, janela)
    with s.passo("depois de reiniciar, a barra vem sem o botão"):
        janela = abre_offline(s, pelo_comando=False)
        s.espera_controle(nome="btn_mais", na_tela=True)
        assert not s.procura(nome="btn_cart", na_tela=True)
        fecha_programa(s, janela)
