"""A custom study kept as a study file in the program folder, drawn over the
prices: it is listed under Estudos > Estudos Personalizados > Categoria:
Pessoais, chosen there, its variable accepted, stored for the price pane and
painted there in its own colour (purple) at the next paint."""

from paineis_e2e import grava_estudo_pers
from quorvex_e2e import abre_offline, escolhe_menu, espera

DEFINICAO = ("@Graf@P@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]"
             ":Cor:Roxo:Estilo:0:Espessura:2@")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Meu Estudo", DEFINICAO)
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        painel = s.espera_controle(nome="P")
        antes = s.pixels_da_cor(s.captura("antes"), painel, "#800080")
    with s.passo("Estudos > Estudos Personalizados > Categoria: Pessoais > : Meu Estudo"):
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")

        def gravado():
            if (s.config("P2(3)", "1-1") or "").startswith(": Meu Estudo{[14_"):
                return True
            if s.procura(classe="QLineEdit", na_tela=True):
                s.tecla("Return")
            return False
        espera(gravado, 30, "o estudo gravado para o painel de preços")
    with s.passo("o estudo desenhado sobre os preços"):
        def desenhado():
            return s.pixels_da_cor(s.captura("estudo"), painel, "#800080") > antes + 50
        espera(desenhado, 20, "a linha roxa do estudo no painel de preços")
        s.captura_janela(janela, "estudo_preco")
