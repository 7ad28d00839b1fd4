"""A custom study kept as a study file, chosen for an auxiliary pane: the
pane asked for, the variable accepted, the study stored for the pane with
its variables and levels and its purple line painted in the pane."""

from paineis_e2e import grava_estudo_pers, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu, espera

DEFINICAO = ("@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]"
             ":Cor:Roxo:Estilo:0:Espessura:2@")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Meu Estudo", DEFINICAO)
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
    with s.passo("o estudo escolhido para o gráfico auxiliar 1"):
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")

        def gravado():
            if texto_painel(s, 0).startswith(": Meu Estudo{[14_"):
                return True
            botao = s.procura(texto="^Gráf Aux 1$", classe="QPushButton")
            if botao:
                s.clica(botao[0] if isinstance(botao, list) else botao)
            elif s.procura(classe="QLineEdit", na_tela=True):
                s.tecla("Return")
            return False
        espera(gravado, 30, "o estudo gravado para o gráfico auxiliar 1")
    with s.passo("a linha roxa no gráfico auxiliar 1"):
        def desenhado():
            painel = s.espera_controle(nome="P2_0")
            return s.pixels_da_cor(s.captura("estudo"), painel, "#800080") > 50
        espera(desenhado, 20, "a linha roxa do estudo no gráfico auxiliar 1")
        s.captura_janela(janela, "estudo_painel")
