"""The trade-filter simulator's table tools, from a list search on line
(MACD in PETR4's first pane, the strategy window's MLP option): a right click
on the year table opens its popup, and from the keyboard "Marcar" > "Marcar
Todos menos o <ano>" leaves only that year's trades, so the year's result is
the total; "Zerar Filtros" brings every trade back. The spreadsheet button
writes the trades as simulated (read back with SheetJS: numbers as numbers,
the run's title and the stops in column 9) and hands the file to the
desktop's opener. On the screen's width the quality table stands beside the
tables and a horizontal bar scrolls the frame; narrowed, both bars show and
"Ver/Esconder Tabela Qualidade", reached by scrolling, shows the quality
table below the first row and hides it again."""
import json
import os
import shutil
import subprocess

from quorvex_e2e import digita_caminho, espera
from simulador_e2e import SIMULADOR, abre_pela_busca, linhas, tabela


def ano_total(s):
    """The year rows and the "Total" row of the year table."""
    l = linhas(tabela(s, 1, texto=r"Total;"))
    return [x for x in l if x[0] != "Total"], next(x for x in l if x[0] == "Total")


def le_planilha(s, arquivo):
    """(row, column) from 1 -> (type, value) as SheetJS reads the file."""
    leitor = os.path.join(s.fonte, "tests", "common", "data", "le_planilha.js")
    saida = subprocess.run(["node", leitor, os.path.join(s.build, "tools", "sheetjs"), arquivo],
                           capture_output=True, text=True, timeout=60, check=True).stdout
    celulas = {}
    for linha in saida.splitlines():
        o = json.loads(linha)
        assert "erro" not in o, o
        if "celula" in o:
            c = o["celula"]
            celulas[(c["r"] + 1, c["c"] + 1)] = (c["t"], c["v"])
    return celulas


def cenario(s):
    aberto = os.path.join(s.tmp, "aberto.txt")
    abridor = os.path.join(s.tmp, "abridor.sh")
    with open(abridor, "w") as f:
        f.write(f'#!/bin/sh\necho "$1" >> {aberto}\n')
    os.chmod(abridor, 0o755)
    s.ambiente_extra["QUORVEX_XDG_OPEN"] = abridor
    with s.passo("on-line: PETR4 com MACD; a busca com a opção MLP abre o simulador"):
        _, simulador = abre_pela_busca(s)
        s.espera_controle(nome="picEvo", titulo=SIMULADOR, texto="R2 = ")
        anos, total = ano_total(s)
        assert len(anos) >= 2, anos
    with s.passo("na largura da tela: a qualidade ao lado das tabelas, a barra horizontal"):
        s.espera_controle(nome="fraSQN", titulo=SIMULADOR, na_tela=True)
        s.espera_controle(nome="scrH", titulo=SIMULADOR)
        assert not s.procura(nome="cmdSQN", titulo=SIMULADOR, na_tela=True), "o botão só na janela estreita"
        largo = s.captura_janela(simulador, "simulador_largo")
        s.nao_vazia(largo)
    with s.passo("o menu do botão direito na tabela de anos: todos menos o primeiro ano"):
        lista = tabela(s, 1)
        # A row near the top, under the header: the menu names the year the
        # click chose.
        s.aponta(lista.x + 40, lista.y + 28)
        s.xdotool("click", 3)
        s.espera_controle(nome="mnuM1", classe="QAction", texto="^Desmarcar Todos$")
        s.tecla("Down")
        s.tecla("Right")
        item = s.espera_controle(nome="mnuMT1", classe="QAction", texto=r"^Marcar Todos menos o \d{4}$")
        ano = item.texto.split()[-1]
        resultado = next(x[1] for x in anos if x[0] == ano)
        s.tecla("Down")
        imagem_menu = s.captura("simulador_menu")
        s.tecla("Return")

        def so_o_ano():
            a, t = ano_total(s)
            return t[1] == resultado and all(x[2] == "0" for x in a if x[0] != ano)
        espera(so_o_ano, 30, f"só as operações de {ano}")
    with s.passo("Zerar Filtros: todas as operações de novo"):
        s.clica(nome="cmdZerar", titulo=SIMULADOR)
        espera(lambda: ano_total(s)[1] == total, 30, "o total de antes")
    with s.passo("a planilha das operações: gravada, lida de volta e aberta"):
        planilha = os.path.join(s.home, "Arquivos", "Planilhas", "simulador.xls")
        os.makedirs(os.path.dirname(planilha), exist_ok=True)
        s.clica(nome="cmdExcel", titulo=SIMULADOR)
        digita_caminho(s, "Salvar", planilha)
        s.espera_janela("^Sucesso$", 30)
        s.responde_caixa(titulo="^Sucesso$")
        espera(lambda: os.path.exists(aberto), 15, "o arquivo entregue ao abridor")
        with open(aberto) as f:
            assert f.read().strip() == planilha
        celulas = le_planilha(s, planilha)
        assert celulas[(1, 1)] == ("s", "Data Compra"), celulas.get((1, 1))
        assert celulas[(1, 7)] == ("s", "DrawDown"), celulas.get((1, 7))
        assert celulas[(2, 2)][0] == "n" and celulas[(2, 6)][0] == "n", (celulas.get((2, 2)), celulas.get((2, 6)))
        assert celulas[(1, 9)][1].startswith("Dados MLP "), celulas.get((1, 9))
        assert celulas[(2, 9)] == ("s", "Stop Gain: 0"), celulas.get((2, 9))
        # The last row's accumulated result is the run's total.
        ultima = max(r for (r, c) in celulas if c == 6)
        acumulado = celulas[(ultima, 6)][1]
        assert abs(acumulado - float(total[1].replace(".", "").replace(",", "."))) < 0.011, (acumulado, total)
    with s.passo("estreita: as duas barras; o botão da qualidade mostra e esconde a tabela"):
        s.redimensiona(simulador, 1300, 760)
        s.espera_controle(nome="scrV", titulo=SIMULADOR)
        barra = s.espera_controle(nome="scrH", titulo=SIMULADOR)
        # The button stands right of the window's edge: the bar's trough,
        # clicked at one end, moves the frame a large step at a time.
        jx, _, jw, _ = s.geometria(simulador)

        def quadro():
            return s.espera_controle(nome="fraMLP", titulo=SIMULADOR).x

        def rola(direita, ate, descricao):
            for _ in range(10):
                if ate():
                    return
                antes = quadro()
                x = barra.x + barra.largura - 30 if direita else barra.x + 30
                s.aponta(x, barra.y + barra.altura // 2)
                s.xdotool("click", 1)
                espera(lambda: quadro() != antes, 10, "o quadro rolado")
            assert ate(), descricao

        def botao_dentro():
            return [c for c in s.procura(nome="cmdSQN", titulo=SIMULADOR, no_lugar=True)
                    if c.x + c.largura <= jx + jw - 20]
        rola(True, botao_dentro, "o botão alcançado pela barra")
        # Narrowed from the wide layout, the quality table stays shown (now
        # below the first row): a press hides it, a second shows it at the
        # frame's left.
        s.espera_controle(nome="fraSQN", titulo=SIMULADOR)
        s.clica(nome="cmdSQN", titulo=SIMULADOR)
        espera(lambda: not s.procura(nome="fraSQN", titulo=SIMULADOR), 10, "a qualidade escondida")
        s.clica(nome="cmdSQN", titulo=SIMULADOR)
        qualidade = s.espera_controle(nome="fraSQN", titulo=SIMULADOR)
        assert qualidade.x == quadro(), (qualidade, quadro())
        rola(False, lambda: quadro() >= jx, "o quadro de volta à esquerda")
        s.espera_controle(nome="fraSQN", titulo=SIMULADOR, na_tela=True)
        estreito = s.captura_janela(simulador, "simulador_estreito")
    with s.passo("alargada de novo: sem a barra vertical, o quadro no canto"):
        s.redimensiona(simulador, 1600, 960)
        espera(lambda: not s.procura(nome="scrV", titulo=SIMULADOR), 10, "a barra vertical escondida")
        espera(lambda: quadro() == jx, 10, "o quadro no canto")
    capturas = s.pasta_capturas_docs()
    if capturas:
        for origem, nome in ((largo, "simulador_largo.png"), (imagem_menu, "simulador_menu.png"),
                             (estreito, "simulador_estreito.png")):
            shutil.copy(origem, f"{capturas}/{nome}")
