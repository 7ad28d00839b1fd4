"""The optimisation of a MACD strategy from the strategy window, on line
against the stand-in service, over the 1-minute bars of PETR4 (the program
held to one core, so that the run lasts long enough to be stopped): "&Calibrar (ZUZ)" opens "Calibrador de
Estudos" with MACD's three variables; "&Calibrar" starts the run, tarimba55
shows its sets going by while the chart stands hidden behind the report;
"Abortar Tarimbação" and "Sim" stop it with "Operação abortada.", no
report, the run's section of the channel deleted and the chart back as it
was. A second, small grid runs to its end: the success
message with the time taken (the chart still hidden), then the chart
back and the report "Resultado de Calibração de Estratégias" in front with every set, best final capital first; a click on
"Operações" sorts it by that column and a double click on the top row names
that set. "&Procurar e Calibrar (ZUZ)" runs the
same grid over the daily bars of PETR4 and VALE3 of the list: a row per symbol and set, and
a TOTAL row per set."""
import os
import re
import shutil

from corridas_e2e import (CALIBRADOR, TITULO, campo_calibrador, clica_cabecalho, duplo_clique_primeira_linha, entra_online, linhas_relatorio,
                          macd_no_painel_1, secoes_tarimba)
from quorvex_e2e import abre_simbolo, espera, escolhe_menu, substitui_texto
from tarimba_e2e import espera_fim, pergunta

FRENTE = CALIBRADOR
RELATORIO = "^Resultado de Calibração de Estratégias$"
TARIMBA = "Tarimbação de Estudos - Graf "


def um_nucleo(s):
    """Every thread of the program, and those it starts, on the first core."""
    import subprocess
    for pid in s.processos_do_programa():
        try:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() != "borvel":
                    continue
        except OSError:
            continue
        subprocess.run(["taskset", "-a", "-cp", "0", str(pid)], check=True, capture_output=True)


def abre_frente(s, janela):
    s.ativa(janela)
    escolhe_menu(s, janela, 5, "mnuEstrategias0")
    s.espera_janela(TITULO, 15)
    s.espera_controle(nome="chkCEst0", titulo=TITULO, marcado=True)
    s.espera_controle(nome="chkVEst0", titulo=TITULO, marcado=True)
    s.clica(nome="cmdStratZUZ", titulo=TITULO)
    s.espera_janela(FRENTE, 15)
    s.espera_controle(nome="lblEstudo_0", titulo=FRENTE, texto=r"^MACD.*, 12, 26, 9$")


def habilitado(s, nome):
    c = s.procura(nome=nome, titulo=r"^PETR4 \(1\)")
    return c[0].habilitado if c else None


def reais(texto):
    return float(texto.replace("R$", "").replace(".", "").replace(",", ".").strip())


def cenario(s):
    with s.passo("on-line: gráfico do IBOV com MACD no gráfico auxiliar 1"):
        janela = entra_online(s)
        macd_no_painel_1(s, janela)
    with s.passo("PETR4 em barras de 1 minuto"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 20)
        s.clica(nome="optPeriodo3")
        janela = s.espera_janela(r"^PETR4 \(15\) - ", 20)
        substitui_texto(s, janela, "cboIntra", "1")
        janela = s.espera_janela(r"^PETR4 \(1\) - ", 20)
        s.espera_controle(nome="lblStatus", texto=r"\(6300 barras\)$", tempo=15)
        um_nucleo(s)
    with s.passo("Calibrar (ZUZ): o calibrador mostra as três variáveis do MACD"):
        abre_frente(s, janela)
        for k in (1, 2, 3):
            s.espera_controle(nome=f"txtAte{k}_0", titulo=FRENTE, na_tela=True)
        assert not s.procura(nome="txtAte4_0", titulo=FRENTE), "o MACD não tem quarta variável"
        s.captura("calibrador")
        zoom = s.espera_controle(nome="txtDias", titulo=r"^PETR4 \(1\)").texto
    with s.passo("Calibrar: o tarimba55 mostra os conjuntos enquanto o gráfico fica travado"):
        s.clica(nome="cmdStratZUZ", titulo=FRENTE)
        s.espera_janela(TARIMBA, 30)
        espera(lambda: [c for c in s.procura(nome="lblX5") if re.match(r"^[\d.]+ de 35\.?937$", c.texto)], 30,
               "o passo e o total de conjuntos no tarimba55")
        espera(lambda: [c for c in s.procura(nome="lblX0") if c.texto.startswith("PETR4.1 - 1(")], 15,
               "o conjunto em curso no tarimba55")
        # The report loads with the run and hides the chart behind it.
        assert not s.janelas(r"^PETR4 \(1\) - "), "o gráfico ficou à vista durante a calibração"
        tarimba = s.captura_janela(s.janelas(TARIMBA)[0], "tarimba_progresso")
        secoes = secoes_tarimba(s)
        assert len(secoes) == 1, secoes
    with s.passo("Abortar Tarimbação, Sim: a calibração para e o gráfico volta como estava"):
        s.clica(nome="lblAbort")
        sim, _ = pergunta(s)
        s.clica(sim)
        s.espera_janela("^Advertência$", 60)
        s.espera_controle(titulo="^Advertência$", texto="^Operação abortada.$")
        abortada = s.captura("abortada")
        s.responde_caixa("^OK$", "^Advertência$")
        espera_fim(s, None)
        espera(lambda: habilitado(s, "txtTicker") and habilitado(s, "txtDias"), 15, "os controles do gráfico")
        s.espera_controle(nome="txtTicker", titulo=r"^PETR4 \(1\)", texto="^PETR4$")
        s.espera_controle(nome="txtDias", titulo=r"^PETR4 \(1\)", texto=f"^{zoom}$")
        s.espera_sem_janela(TITULO)
        assert not s.janelas(RELATORIO), "o relatório de uma calibração abortada não aparece"
        espera(lambda: not secoes_tarimba(s), 10, "a seção da calibração apagada")
    with s.passo("uma grade pequena até o fim: a mensagem com o tempo e o relatório"):
        abre_frente(s, janela)
        for nome, valor in (("txtDe1_0", "10"), ("txtAte1_0", "14"), ("txtPasso1_0", "2"), ("txtDe2_0", "24"),
                            ("txtAte2_0", "28"), ("txtPasso2_0", "2"), ("txtDe3_0", "9"), ("txtAte3_0", "9")):
            campo_calibrador(s, nome, valor)
        s.clica(nome="cmdStratZUZ", titulo=FRENTE)
        s.espera_janela("^Sucesso ", 60)
        s.espera_controle(titulo="^Sucesso ", texto=r"^Procura concluída\.\s+Tempo de execução: \d+ s$")
        assert not s.janelas(r"^PETR4 \(1\) - "), "o gráfico volta só ao fim da calibração"
        s.responde_caixa("^OK$", "^Sucesso ")
        s.espera_janela(RELATORIO, 15)
        s.espera_janela(r"^PETR4 \(1\) - ", 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="PETR4")
        linhas = [l.split(";") for l in lista.texto.split(" | ")]
        conjuntos = sorted(l[0] for l in linhas)
        esperados = sorted(f"PETR4.1 - 1({a}, {b}, 9) " for a in (10, 12, 14) for b in (24, 26, 28))
        assert conjuntos == esperados, lista.texto
        finais = [reais(l[13]) for l in linhas]
        assert finais == sorted(finais, reverse=True), finais
        relatorio = s.captura_janela(int(lista.janela), "relatorio_calibracao")
        espera(lambda: not secoes_tarimba(s), 10, "a seção da calibração apagada ao fim")
        s.espera_controle(nome="txtTicker", titulo=r"^PETR4 \(1\)", texto="^PETR4$")
    with s.passo("o relatório ordenado por Operações; o duplo clique mostra o conjunto escolhido"):
        s.ativa(int(lista.janela))
        clica_cabecalho(s, RELATORIO, 1)

        def por_operacoes():
            linhas = linhas_relatorio(s.espera_controle(nome="lvwConj", titulo=RELATORIO))
            ops = [int(l[1]) for l in linhas]
            return linhas if ops == sorted(ops) else None
        linhas = espera(por_operacoes, 10, "as linhas por Operações")
        duplo_clique_primeira_linha(s, RELATORIO)
        s.espera_janela("^Informação$", 15)
        s.espera_controle(titulo="^Informação$", texto=r"^A calibração selecionada foi:\s+" + re.escape(linhas[0][0].strip()))
        escolhido = s.captura("relatorio_calibracao_escolhido")
        s.responde_caixa("^OK$", "^Informação$")
    with s.passo("Procurar e Calibrar (ZUZ): a mesma grade sobre PETR4 e VALE3, com o total de cada conjunto"):
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm3", titulo=TITULO)
        s.clica(nome="rtbS", titulo=TITULO)
        s.espera_foco(nome="rtbS")
        s.tecla("ctrl+a")
        s.digita("petr4.d")
        s.tecla("Return")
        s.digita("vale3.d")
        s.clica(nome="Command1", titulo=TITULO)
        s.espera_janela("^Histórico Máximo Desligado$", 15)
        s.responde_caixa("^Não$", "^Histórico Máximo Desligado$")
        s.espera_janela(FRENTE, 15)
        s.espera_controle(nome="txtAte1_0", titulo=FRENTE, texto="^14$")
        s.clica(nome="cmdStratZUZ", titulo=FRENTE)
        s.espera_janela("^Sucesso - ", 60)
        s.espera_controle(titulo="^Sucesso - ", texto="^Procura concluída. As calibrações encontradas estão na lista.$")
        # The earlier report went with the new run, and the chart stands
        # hidden until the message is answered.
        assert not s.janelas(RELATORIO) and not s.janelas(r"^PETR4 \(1\) - "), s.titulos()
        s.responde_caixa("^OK$", "^Sucesso - ")
        s.espera_janela(RELATORIO, 15)
        lista = s.espera_controle(nome="lvwConj", titulo=RELATORIO, texto="VALE3")
        primeiras = [l.split(";")[0] for l in lista.texto.split(" | ")]
        assert len(primeiras) == 27, lista.texto
        for simbolo in ("PETR4", "VALE3"):
            assert sorted(p for p in primeiras if p.startswith(simbolo)) == sorted(
                f"{simbolo}.D - 1({a}, {b}, 9) " for a in (10, 12, 14) for b in (24, 26, 28)), lista.texto
        assert sorted(p for p in primeiras if p.startswith("TOTAL")) == sorted(
            f"TOTAL - 1({a}, {b}, 9)" for a in (10, 12, 14) for b in (24, 26, 28)), lista.texto
        conjunto = s.captura_janela(int(lista.janela), "relatorio_lista_calibrada")
        s.espera_controle(nome="txtTicker", titulo=r"^PETR4 \(1\)", texto="^PETR4$")
        espera(lambda: not secoes_tarimba(s), 10, "a seção apagada ao fim da lista")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(tarimba, os.path.join(capturas, "corrida_calibracao_tarimba.png"))
        shutil.copy(abortada, os.path.join(capturas, "corrida_calibracao_abortada.png"))
        shutil.copy(relatorio, os.path.join(capturas, "corrida_calibracao_relatorio.png"))
        shutil.copy(escolhido, os.path.join(capturas, "corrida_calibracao_escolhido.png"))
        shutil.copy(conjunto, os.path.join(capturas, "corrida_lista_calibrada_relatorio.png"))
