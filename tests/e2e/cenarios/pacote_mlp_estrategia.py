"""Strategy packages from the strategy window, on line: with the MLP
option ticked, "Abrir MLP Anterior" refuses a package without its seventh
data section with "Arquivo Inválido." and the missing tag, and changes nothing; a whole package
(the chart's own layout saved before, the symbol PETR4 and its last trade
on 28/12/23) puts its layout on the chart, opens PETR4 and searches it from
29/12/2023: its trades go to the trade-filter simulator's window, one row
in its tables."""
import base64
import os
import shutil

from corridas_e2e import TITULO, entra_online, macd_no_painel_1
from quorvex_e2e import digita_caminho, escolhe_menu, espera

SIMULADOR = r"^1 - MLP - Manipulador de Lógicas Puláveis \(VUD\)$"


def b64(texto):
    return base64.b64encode(texto.encode("latin-1")).decode("ascii")


def pacote(layout, sem_secao=None):
    """A package as the simulator writes it, tag by tag."""
    partes = ["[LAYOUT]" + layout + "[/LAYOUT]\r\n"]
    for n in range(13):
        if n == sem_secao:
            continue
        corpo = "PETR4|28/12/23 16:55" if n == 0 else f"secao {n}"
        if n in (0, 2, 3):
            corpo = b64(corpo)
        partes.append(f"[DADOS.{n:02d}]{corpo}[/DADOS.{n:02d}]\r\n")
    partes.append("[FILTROS]" + b64("Dias=") + "[/FILTROS]\r\n")
    partes.append("[HIST]" + b64("historico") + "[/HIST]\r\n")
    return "".join(partes).encode("latin-1")


def abre_pacote(s, caminho):
    s.espera_janela(TITULO, 15)
    # The page's tab clears the MLP option.
    s.clica(nome="lblForm4", titulo=TITULO)
    c = s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=False)
    s.aponta(c.x + 8, c.y + c.altura // 2)
    s.xdotool("click", 1)
    s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=True)
    s.clica(s.espera_controle(nome="cmdAbrirMLP", titulo=TITULO, na_tela=True))
    digita_caminho(s, "Abrir", caminho)


def cenario(s):
    layout = os.path.join(s.home, "Arquivos", "Layout", "base.zbl")
    with s.passo("on-line: IBOV com MACD, o layout salvo"):
        janela = entra_online(s)
        macd_no_painel_1(s, janela)
        escolhe_menu(s, janela, 0, "mnuArquivo3")
        digita_caminho(s, "Salvar Layout", layout[:-4])
        s.espera_janela("^Sucesso$", 15)
        s.responde_caixa("^OK$", "^Sucesso$")
        with open(layout, "rb") as f:
            texto_layout = f.read().decode("latin-1")
        pasta = os.path.join(s.home, "Arquivos")
        ruim, bom = os.path.join(pasta, "sem_secao7.mlp"), os.path.join(pasta, "petr4.mlp")
        with open(ruim, "wb") as f:
            f.write(pacote(texto_layout, sem_secao=7))
        with open(bom, "wb") as f:
            f.write(pacote(texto_layout))
    with s.passo("um pacote sem a seção 7: Arquivo Inválido, nada muda"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        abre_pacote(s, ruim)
        s.espera_janela("^Erro - Operação Abortada$", 15)
        # The refusal says where the package is at fault.
        s.espera_controle(titulo="^Erro - Operação Abortada$",
                          texto=r"^Arquivo Inválido\.\s+Falta a marca \[DADOS\.07\]\.$")
        invalido = s.captura("pacote_invalido")
        s.responde_caixa("^OK$", "^Erro - Operação Abortada$")
        assert not os.path.exists(os.path.join(pasta, "MLP_1.zbl")), "o layout do pacote recusado foi gravado"
        s.espera_janela(r"^IBOV \(D\) - ", 5)
    with s.passo("o pacote inteiro: PETR4 procurado a partir do dia seguinte, as operações no simulador"):
        abre_pacote(s, bom)
        s.espera_janela(SIMULADOR, 60)
        series = s.espera_controle(nome="lvwMLP0", titulo=SIMULADOR, texto="PETR4")
        assert "PETR4" in [l.split(";")[0] for l in series.texto.split(" | ")], series.texto
        # The search starts the day after the package's last trade: every
        # year-month of its trades from December 2023 on.
        meses = s.espera_controle(nome="lvwMLP2", titulo=SIMULADOR, texto=r"\d{6};")
        datas = [l.split(";")[0] for l in meses.texto.split(" | ")]
        assert any(d >= "202312" for d in datas), datas
        assert all(d >= "202312" for d in datas if d.startswith("20")), datas
        assert not s.janelas("^Sucesso$"), "o simulador toma o lugar da mensagem"
        with open(os.path.join(pasta, "MLP_1.zbl"), "rb") as f:
            assert f.read().decode("latin-1") == texto_layout
        # Chart window 1 on the package's PETR4, minimised while the
        # simulator is in front.
        grafico = espera(lambda: s.xdotool("search", "--name", r"^PETR4 \(D\) - ").split(), 15,
                         "o gráfico no PETR4 do pacote")
        espera(lambda: s.minimizada(grafico[0]), 15, "o gráfico minimizado com o simulador à frente")
        relatorio = s.captura_janela(int(series.janela), "pacote_simulador")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(invalido, os.path.join(capturas, "corrida_pacote_invalido.png"))
        shutil.copy(relatorio, os.path.join(capturas, "corrida_pacote_simulador.png"))
