"""The chart's spreadsheets: File > Exportar > "Exportar Cotações para o
Excel" asks from which day (the oldest bar offered, Enter takes it), then
the file, typed as a whole path; the sheet is written and handed to the
desktop's opener. File > "Ativar Link DDE com Excel": a sheet name that
would leave the spreadsheet folder is refused and the dialog stays; a good
one starts the feed, whose CSV file shows the chart's symbol."""
import os
import struct

from quorvex_e2e import abre_offline, digita_caminho, escolhe_menu, espera, fecha_programa


def aceita_caixa(s, titulo):
    """Enter on the input box titled `titulo`, as it suggests, and the box
    gone from the screen."""
    s.espera_janela(f"^{titulo}$", 20)
    caixa = s.espera_foco(classe="QLineEdit")
    # The box's own window: the map lists its controls under the chart too.
    propria = str(s._janela_propria(caixa, s.controles()))
    s.tecla("Return")
    espera(lambda: not [c for c in s.controles() if c.janela == propria], 20, f"a caixa {titulo!r} fechar")


def confirma(s, titulo):
    s.espera_janela(f"^{titulo}$", 20)
    s.espera_controle(classe="QPushButton", titulo=f"^{titulo}$")
    s.tecla("Return")
    s.espera_sem_janela(f"^{titulo}$")


def cenario(s):
    planilhas = os.path.join(s.home, "Arquivos", "Planilhas")
    xls = os.path.join(planilhas, "ibov-e2e.xls")
    # Whatever the program opens is only noted, never launched.
    abertos = os.path.join(s.tmp, "abertos.txt")
    abridor = os.path.join(s.tmp, "abridor.sh")
    with open(abridor, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{abertos}'\n")
    os.chmod(abridor, 0o755)
    ambiente = s.ambiente
    s.ambiente = lambda: {**ambiente(), "QUORVEX_XDG_OPEN": abridor}

    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="btn_imprimir", na_tela=True)
    with s.passo("Exportar Cotações para o Excel: a data mais antiga e o caminho digitado"):
        escolhe_menu(s, janela, 0, "mnuArquivo27", "mnuExport0")
        aceita_caixa(s, "Exportar Cotações")
        # The file dialog that follows has the same title: the path is typed
        # again if its keys reached the closing box.
        digita_caminho(s, "Exportar Cotações", xls)
        espera(lambda: os.path.exists(abertos) and xls in open(abertos).read().split("\n"), 20,
               "a planilha aberta")
        with open(xls, "rb") as f:
            cabeca = f.read(4)
        # The beginning-of-file record of the format.
        assert cabeca[:2] == b"\x09\x00", cabeca
        assert os.path.getsize(xls) > 10000, os.path.getsize(xls)
    with s.passo("as datas e os valores da planilha são números, os títulos textos"):
        with open(xls, "rb") as f:
            dados = f.read()
        numeros, textos_de_dados, i = 0, 0, 0
        while i + 4 <= len(dados):
            tipo, tamanho = struct.unpack_from("<HH", dados, i)
            if tipo in (0x0003, 0x0004):
                linha, coluna = struct.unpack_from("<HH", dados, i + 4)
                if linha >= 3 and tipo == 0x0003:
                    numeros += 1
                    valor = struct.unpack_from("<d", dados, i + 4 + 7)[0]
                    # Column A a day serial of this century, the others prices and counts.
                    assert valor > (36526 if coluna == 0 else 0), (linha, coluna, valor)
                elif linha >= 3:
                    textos_de_dados += 1
            i += 4 + tamanho
        assert numeros > 8 * 700 and numeros % 8 == 0, numeros
        assert textos_de_dados == 0, textos_de_dados
    with s.passo("Ativar Link DDE com Excel: um nome que sai da pasta é recusado"):
        escolhe_menu(s, janela, 0, "mnuArquivo17")
        s.espera_janela("^Ativar Link DDE com Excel$", 20)
        s.espera_foco(nome="txtPlan")
        s.tecla("ctrl+a")
        s.digita("../fora")
        s.tecla("Return")
        confirma(s, "Valor inválido")
        assert s.janelas("^Ativar Link DDE com Excel$"), s.titulos()
    with s.passo("um nome bom liga o link e o arquivo da planilha mostra o IBOV"):
        s.espera_foco(nome="txtPlan")
        s.tecla("ctrl+a")
        s.digita("Cotas")
        s.tecla("Return")
        confirma(s, "Informação")
        s.espera_sem_janela("^Ativar Link DDE com Excel$")
        csv = os.path.join(planilhas, "Cotas.csv")
        espera(lambda: os.path.exists(csv) and "IBOV" in open(csv, encoding="utf-8").read(), 20,
               "o arquivo da planilha com o IBOV")
        assert not os.path.exists(os.path.join(s.home, "Arquivos", "fora.csv"))
    with s.passo("fechar"):
        fecha_programa(s, janela)
