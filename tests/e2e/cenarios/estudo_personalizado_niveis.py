"""A custom study with over-bought, over-sold and zero levels, chosen from
Estudos > Estudos Personalizados for an auxiliary pane: the levels asked
for are stored with the study, and the pane shows its title with the
variable, the study's purple line and the green over-sold and red
over-bought lines."""
from paineis_e2e import grava_estudo_pers, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu, espera

ROXO = "#800080"      # the line's "Roxo"
VERDE = "#00C000"     # over-sold line
VERMELHO = "#FF0000"  # over-bought line

DEFINICAO = ("@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Roxo:Estilo:0:"
             "Espessura:2@@SC@80@@SV@20@@LZ@50@")


def cenario(s):
    # The colours looked for are those of the white background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo com níveis gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Estudo Niveis", DEFINICAO)
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
    with s.passo("o estudo escolhido para o gráfico auxiliar 1, com os níveis propostos"):
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")

        def gravado():
            if texto_painel(s, 0).startswith(": Estudo Niveis{[14_"):
                return True
            botao = s.procura(texto="^Gráf Aux 1$", classe="QPushButton")
            if botao:
                s.clica(botao[0])
            elif s.procura(classe="QLineEdit", titulo="^(Variável|Reta de)"):
                s.tecla("Return")
            return False
        espera(gravado, 30, "o estudo gravado para o gráfico auxiliar 1")
        assert texto_painel(s, 0).startswith(": Estudo Niveis{[14_0_0_0_20_80_"), texto_painel(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^::Estudo Niveis \(14\)$")
    with s.passo("a linha do estudo e as retas de sobre-venda e sobre-compra no painel"):
        def desenhado():
            png = s.captura("painel")
            controle = s.espera_controle(nome="P2_0")
            roxos = s.pixels_da_cor(png, controle, ROXO, 0.05, 0.98)
            verdes = s.pixels_da_cor(png, controle, VERDE, 0.05, 0.98)
            vermelhos = s.pixels_da_cor(png, controle, VERMELHO, 0.05, 0.98)
            return roxos > 40 and verdes > 20 and vermelhos > 20
        espera(desenhado, 20, "linha roxa, reta verde e reta vermelha no gráfico auxiliar 1")
        s.captura_janela(janela, "estudo_niveis")
