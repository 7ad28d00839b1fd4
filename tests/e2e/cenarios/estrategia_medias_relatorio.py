"""A moving-average crossing applied as the chart's strategy and its report
checked against the command-line back-test. A custom price-pane study of two
simple averages of the close (9 and 21 bars) that buys while the short one is
above the long one and sells while it is below is put on the demo chart of
IBOV from the Estudos menu; the strategy window, opened from "Estratégias &
Robô", offers it for both sides; "Ver no Gráfico" applies it and its buy and
sell marks appear on the prices; "Ver Relatório" shows the report, whose
caption names the study and whose period, counts and final balance (read from the page's rows in the control
map) are those of tools/backtest over the same program folder."""
import os
import re
import shutil
import subprocess

from estrategia_e2e import TITULO, cruzamento_nos_precos, grava_cruzamento, marca
from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera

RELATORIO = "^Quorvex Estratégia - "


ROXO = "#800080"      # the long average
VERDE = "#00C000"     # a buy mark (and the up candles)
VERMELHO = "#FF0000"  # a sell mark (and the down candles)


def cores(s, painel, nome):
    png = s.captura(nome)
    return s.pixels_da_cor(png, painel, VERDE), s.pixels_da_cor(png, painel, VERMELHO)


def numero_br(texto):
    """A figure as the page writes it ("R$ 11.830,26", "-8.414,11")."""
    return float(texto.replace("R$", "").replace(".", "").replace(",", ".").strip())


def backtest(s, barras):
    r = subprocess.run([os.path.join(s.bin, "backtest_estrategia"), "--pasta", s.home, "--barras", str(barras),
                        "--curta", "9", "--longa", "21", "--capital", "10000"],
                       capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise FalhaCenario(f"backtest_estrategia falhou: {r.stderr}")
    return dict(l.split("=", 1) for l in r.stdout.splitlines() if "=" in l)


def curta(data):
    """dd/mm/yy of a bar's date text or of yyyymmdd."""
    if re.fullmatch(r"\d{8}", data):
        return f"{data[6:8]}/{data[4:6]}/{data[2:4]}"
    return data[:8]


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("o estudo de duas médias gravado na pasta de estudos"):
        s.prepara_pasta()
        grava_cruzamento(s)
    with s.passo("gráfico do IBOV com o estudo sobre os preços"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        cruzamento_nos_precos(s, janela)
        status = s.espera_controle(nome="lblStatus", texto=r"\(\d+ barras\)")
        barras = int(re.search(r"\((\d+) barras\)", status.texto).group(1))
        painel = s.espera_controle(nome="P")
        espera(lambda: s.pixels_da_cor(s.captura("medias"), painel, ROXO) > 50, 20, "a média longa desenhada")
        antes = cores(s, painel, "sem_marcas")
    with s.passo("a janela de estratégia oferece o estudo nos dois lados"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="cboCEst", titulo=TITULO, texto="^: Cruzamento$")
        marca(s, "chkCEst3")
        s.espera_controle(nome="chkCEst3", marcado=True)
        marca(s, "chkVEst3")
        s.espera_controle(nome="chkVEst3", marcado=True)
    with s.passo("estudo pessoal: o disparo escolhido à mão, imediato"):
        s.espera_janela("^Advertência$", 15)
        s.espera_controle(titulo="^Advertência$", texto="^Estudo Pessoal, escolha o Flag de Disparo correto")
        s.responde_caixa("^OK$", "^Advertência$")
        marca(s, "optDisparo0")
        s.espera_controle(nome="optDisparo0", titulo=TITULO, marcado=True)
        s.captura("estudos")
    with s.passo("Ver no Gráfico: as marcas de compra e venda"):
        s.clica(nome="cmdGraf", titulo=TITULO)
        s.espera_sem_janela(TITULO)

        def com_marcas():
            verdes, vermelhos = cores(s, painel, "marcas")
            # The buy arrows and their prices in green, the sells in red,
            # over the same candles as before.
            return verdes > antes[0] + 40 and vermelhos > antes[1] + 40
        espera(com_marcas, 30, "as marcas da estratégia no gráfico", intervalo=0.5)
        s.captura_janela(janela, "estrategia_medias_marcas")
    with s.passo("Ver Relatório: o relatório do backtest"):
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.espera_controle(nome="chkCEst3", titulo=TITULO, marcado=True)
        # The trigger chosen by hand is the one the chart was given.
        s.espera_controle(nome="optDisparo0", titulo=TITULO, marcado=True)
        s.clica(nome="cmdRel", titulo=TITULO)
        s.espera_janela(RELATORIO, 30)
        pagina = s.espera_controle(nome="PRel", titulo=RELATORIO, texto="Saldo final da aplicação")
        png = s.captura("relatorio")
        s.nao_vazia(png)
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_medias_relatorio.png"))
    with s.passo("o relatório é o do backtest da linha de comando"):
        esperado = backtest(s, barras)
        texto = pagina.texto
        total = re.search(r"Total de Operações = *(-?\d+)", texto)
        ganhas = re.search(r"Operações Ganhadoras = *(-?\d+)", texto)
        saldo = re.search(r"Saldo final da aplicação = *R\$ *(-?[\d.]+,\d\d)", texto)
        periodo = re.search(r"Op\. Comprado - De (\d\d/\d\d/\d\d) até (\d\d/\d\d/\d\d)", texto)
        assert total and ganhas and saldo and periodo, texto
        assert int(esperado["OperEntr"]) > 2, esperado
        assert int(total.group(1)) == int(esperado["OperEntr"]), (texto, esperado)
        assert int(ganhas.group(1)) == int(esperado["OperGanha"]), (texto, esperado)
        assert abs(numero_br(saldo.group(1)) - float(esperado["Aplic"])) < 0.005, (texto, esperado)
        assert periodo.group(1) == curta(esperado["D0"]), (texto, esperado)
        # The caption names the strategy's study.
        assert re.search(r"IBOV \(D\) - : Cruzamento", texto), texto
