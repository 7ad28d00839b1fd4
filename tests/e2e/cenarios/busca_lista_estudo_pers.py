"""A list search on a custom study: a study kept as a study file, with a buy
rule (its fast average above its slow one) and a sell rule (below), chosen
for the first auxiliary pane, marks the buys and the sells in the strategy
window; the list holds PETR4 and VALE3, and "&Procurar" runs the study's
rules over each of them. The search ends with its success message and the report
"Estratégia para um conjunto de ativos": one row per symbol, each with its
trades, and the TOTAL row."""
import os
import shutil

from corridas_e2e import linhas_relatorio
from estrategia_e2e import RELATORIO, TITULO, escreve_lista, liga as marca, procura_com_sucesso
from paineis_e2e import grava_estudo_pers, texto_painel
from quorvex_e2e import abre_offline, escolhe_menu, espera

DEFINICAO = ("@Graf@2@@Var1@5@@Var2@15@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]"
             ":Cor:Roxo:Estilo:0:Espessura:2@@Linha2@:Linha:Linha 2:Tipo:0_14_0:Func:MMS[Fe_A; Var2]"
             ":Cor:Azul:Estilo:0:Espessura:1@@Compra1@Linha 1_> (Maior)_Linha 2_@"
             "@Venda1@Linha 1_< (Menor)_Linha 2_@")


def cenario(s):
    with s.passo("o estudo com as suas regras gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_estudo_pers(s, "Cruza Medias", DEFINICAO)
    with s.passo("gráfico do IBOV com o estudo no gráfico auxiliar 1"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos15", "mnuEstPers3", "mnuEstPers30")

        def gravado():
            if texto_painel(s, 0).startswith(": Cruza Medias{[5_15_"):
                return True
            botao = s.procura(texto="^Gráf Aux 1$", classe="QPushButton")
            if botao:
                s.clica(botao[0] if isinstance(botao, list) else botao)
            elif s.procura(classe="QLineEdit", na_tela=True):
                s.tecla("Return")
            return False
        espera(gravado, 30, "o estudo gravado para o gráfico auxiliar 1")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^::Cruza Medias \(5, 15\)$")
    with s.passo("a janela de estratégia: o estudo marca a compra e a venda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        marca(s, "chkCEst0")
        marca(s, "chkVEst0")
    with s.passo("Lista de Ativos: dois símbolos da demonstração"):
        escreve_lista(s, "petr4", "vale3")
        s.espera_controle(nome="cmdBusca", titulo=TITULO, texto="^Procurar$")
    with s.passo("Procurar: a procura do estudo termina com a mensagem de sucesso"):
        procura_com_sucesso(s)
    with s.passo("o relatório: uma linha por ativo, com operações, e o total"):
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="TOTAL")
        linhas = linhas_relatorio(lista)
        assert [l[0] for l in linhas] == ["PETR4.D", "VALE3.D", "TOTAL"], lista.texto
        assert all(int(l[1]) > 0 for l in linhas[:2]), lista.texto
        relatorio = s.captura_janela(int(lista.janela), "relatorio_busca_estudo_pers")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(relatorio, os.path.join(capturas, "corrida_busca_estudo_pers_relatorio.png"))
