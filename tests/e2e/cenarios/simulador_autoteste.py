"""The simulator's automatic test of stops, on line: the simulator opened
from a list search of MACD over PETR4; "AutoTeste Gain/Loss/Aj" asks for
the trading cost (declined) and ends with "Resultado" and the best
combination in the boxes, tarimba55 gone. The demo's sixty trades make
that test end within a second, before the progress tool's window maps; so
the tool is seen at work on a long single test of the gain (0 to 3000 at
full resolution): it shows the candidate and its value, and its "Abortar"
stops the test, the boxes back as they were before it."""
import datetime
import shutil

from quorvex_e2e import espera
from simulador_e2e import SIMULADOR, abre_pela_busca

TARIMBA = r"^AutoTeste - Quorvex$"
CAIXAS = ("txtGain", "txtLoss", "txtAjuste", "txtGainF", "txtLossF")


def caixas(s):
    return {n: s.espera_controle(nome=n, titulo=SIMULADOR).texto for n in CAIXAS}


def abre_simulador(s):
    _, simulador = abre_pela_busca(s)
    s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
    return simulador


def cenario(s):
    with s.passo("on-line: o simulador aberto pela busca de MACD em PETR4"):
        simulador = abre_simulador(s)
    with s.passo("AutoTeste: o custo recusado; Resultado com a melhor combinação, que fica nas caixas"):
        s.clica(nome="cmdBusca", titulo=SIMULADOR)
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Não$", "^Pergunta$")
        s.espera_janela("^Resultado$", 300)
        texto = s.espera_controle(titulo="^Resultado$", texto="^A melhor config encontrada").texto
        resultado = s.captura_janela(s.espera_janela("^Resultado$"), "autoteste_resultado")
        s.responde_caixa("^OK$", "^Resultado$")
        s.espera_sem_janela(TARIMBA, 15)
        depois = caixas(s)
        for nome, rotulo in (("txtGain", "Gain = "), ("txtGainF", "Gain Aj. = "), ("txtLoss", "Loss = "),
                             ("txtAjuste", "Ajuste = ")):
            assert rotulo + depois[nome] in texto, (nome, depois, texto)
        s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
        final = s.captura_janela(simulador, "autoteste_fim")
    with s.passo("um teste longo do Gain: o tarimba55 mostra o candidato e o valor; Abortar devolve as caixas"):
        antes = caixas(s)
        s.clica(nome="cmdGain", titulo=SIMULADOR)
        s.espera_controle(nome="txtAte", titulo=SIMULADOR, na_tela=True)
        s.clica(nome="txtAte", titulo=SIMULADOR)
        s.espera_foco(nome="txtAte")
        s.tecla("ctrl+a")
        s.digita("3000")
        s.clica(nome="cmdINI", titulo=SIMULADOR)
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(titulo="^Pergunta$", texto="Otimizado")
        s.responde_caixa("^Não$", "^Pergunta$")
        tarimba = s.espera_janela(TARIMBA, 30)
        s.espera_controle(nome="lblEtapa", titulo=TARIMBA, texto="^Teste pontual$")
        s.espera_controle(nome="lblCandidato", titulo=TARIMBA, texto=r"^Candidato nº \d+")
        s.espera_controle(nome="lblValor", titulo=TARIMBA, texto=r"^Gain = ")
        progresso = s.captura_janela(tarimba, "autoteste_tarimba")
        s.nao_vazia(progresso)
        hoje = datetime.date.today()
        secao = s.config("ID", f"{hoje.year}{hoje.month}{hoje.day}", "TarimbaMLP")
        assert secao == f"1.{hoje.year}{hoje.month}{hoje.day}", secao
        instante = s.instante_mapa()
        s.clica(s.espera_controle(nome="cmdAborta", titulo=TARIMBA))
        s.espera_sem_janela(TARIMBA, 15)
        # The window answers again: the test stopped at the abort, not at
        # its end (which writes "ij" = "99").
        s.espera_mapa_apos(instante, 120)
        assert s.config(secao, "Aborta", "TarimbaMLP") == "OK"
        assert s.config(secao, "ij", "TarimbaMLP") == "1", s.config(secao, "ij", "TarimbaMLP")
        espera(lambda: caixas(s) == antes, 15, "as caixas de antes do teste")
        s.espera_controle(nome="fraMLP", titulo=SIMULADOR)
    capturas = s.pasta_capturas_docs()
    if capturas:
        for origem, nome in ((progresso, "autoteste_tarimba.png"), (resultado, "autoteste_resultado.png"),
                             (final, "autoteste_fim.png")):
            shutil.copy(origem, f"{capturas}/{nome}")
