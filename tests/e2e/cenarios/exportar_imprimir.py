"""The chart exports its own picture and prints: File > Exportar >
"Exportar Gráfico como Imagem" asks for a file in Qt's file dialog, where
the whole path is typed; the JPEG written shows the chart (the window's
size, many colours, not flat) and the toolbar comes back. The "Imprimir
Gráfico" button prints; with no printer on the machine the print goes to a
PDF file chosen the same way. While either dialog is open the chart window
stays as it was: same size, its toolbar on screen, its chart as before."""
import os
import shutil
import subprocess

from quorvex_e2e import FalhaCenario, abre_offline, escolhe_menu, espera, fecha_programa, digita_caminho


def janela_como_estava(s, janela, geometria, nome):
    """While the dialog is open: the window keeps its place and size and its
    toolbar, and the chart area looks as before the command."""
    s.espera_controle(nome="btn_imprimir", na_tela=True)
    assert s.geometria(janela) == geometria, (s.geometria(janela), geometria)
    s.captura(nome)


def confirma_sucesso(s):
    s.espera_janela("^Sucesso$", 20)
    s.espera_controle(classe="QPushButton", titulo="^Sucesso$")
    s.tecla("Return")
    s.espera_sem_janela("^Sucesso$")


def medidas(s, arquivo):
    saida = subprocess.run(["identify", "-format", "%m %w %h %k %[fx:standard_deviation]", arquivo],
                           capture_output=True, text=True, env=s.ambiente_x(), timeout=60)
    if saida.returncode != 0:
        raise FalhaCenario(f"identify falhou: {saida.stderr.strip()}")
    formato, largura, altura, cores, desvio = saida.stdout.split()
    return formato, int(largura), int(altura), int(cores), float(desvio)


def cenario(s):
    pasta = os.path.join(s.home, "Arquivos")
    jpg = os.path.join(pasta, "grafico-e2e.jpg")
    pdf = os.path.join(pasta, "grafico-e2e.pdf")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="btn_imprimir", na_tela=True)
        geometria = s.geometria(janela)
        _, _, largura, altura = geometria
    with s.passo("Arquivo > Exportar > Exportar Gráfico como Imagem: o caminho digitado no diálogo"):
        escolhe_menu(s, janela, 0, "mnuArquivo27", "mnuExport1")
        s.espera_janela("^Salvar Gráfico$", 20)
        janela_como_estava(s, janela, geometria, "dialogo-exportar")
        digita_caminho(s, "Salvar Gráfico", jpg)
        confirma_sucesso(s)
    with s.passo("o JPEG mostra o gráfico e a barra de botões volta"):
        espera(lambda: os.path.exists(jpg), 10, "o arquivo JPEG")
        shutil.copy(jpg, s.artefatos)  # kept beside the screenshots
        formato, w, h, cores, desvio = medidas(s, jpg)
        assert formato == "JPEG", formato
        assert abs(w - largura) <= 2 and abs(h - altura) <= 2, (w, h, largura, altura)
        assert cores >= 200, f"{cores} cores"
        assert desvio > 0.05, f"desvio {desvio}"
        s.espera_controle(nome="btn_imprimir", na_tela=True)
        assert not [n for n in os.listdir(pasta) if n.startswith(".")], os.listdir(pasta)
    with s.passo('botão "Imprimir Gráfico": sem impressora, o PDF escolhido'):
        s.clica(nome="btn_imprimir")
        s.espera_janela("^Imprimir em PDF$", 20)
        janela_como_estava(s, janela, geometria, "dialogo-imprimir")
        digita_caminho(s, "Imprimir em PDF", pdf)
        confirma_sucesso(s)
        with open(pdf, "rb") as f:
            conteudo = f.read()
        assert conteudo.startswith(b"%PDF") and len(conteudo) > 2000, len(conteudo)
        assert conteudo.rstrip().endswith(b"%%EOF"), "PDF sem o fim"
        shutil.copy(pdf, s.artefatos)
        s.espera_controle(nome="btn_imprimir", na_tela=True)
    with s.passo("fechar"):
        fecha_programa(s, janela)
