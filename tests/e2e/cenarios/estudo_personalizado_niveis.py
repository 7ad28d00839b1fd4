"""A custom study with over-bought, over-sold and zero levels, chosen from
Estudos > Estudos Personalizados for an auxiliary pane: the levels asked
for are stored with the study, and the pane shows its title with the
variable, the study's purple line and the green over-sold and red
over-bought lines."""
from paineis_e2e import espera_linha_roxa_e_niveis, grava_estudo_pers, grava_no_painel_1, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu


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

        grava_no_painel_1(s, ": Estudo Niveis{[14_")
        assert texto_painel(s, 0).startswith(": Estudo Niveis{[14_0_0_0_20_80_"), texto_painel(s, 0)
        s.espera_controle(nome="lblTituloP2_0", texto=r"^::Estudo Niveis \(14\)$")
    with s.passo("a linha do estudo e as retas de sobre-venda e sobre-compra no painel"):
        espera_linha_roxa_e_niveis(s, 20)
        s.captura_janela(janela, "estudo_niveis")
