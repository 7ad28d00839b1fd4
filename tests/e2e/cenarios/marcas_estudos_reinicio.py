"""Parabolic SAR, HiLo and the pivot points switched on, the program closed
and started again: the first opening of "Estudos" shows the three checked,
and a click on "Parabólico SAR" takes it off the chart (its mark goes)."""
import subprocess

from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera, fecha_programa

ESTUDOS = ["mnuEstudos8", "mnuEstudos9", "mnuEstudos10"]


def aceita_perguntas(s, condicao, descricao):
    """Confirms each proposed parameter until `condicao` holds."""
    def pronto():
        if condicao():
            return True
        if pergunta(s):
            s.tecla("Return")
        return False
    espera(pronto, 30, descricao)


def grafico(s, nome):
    """A picture of the price pane alone, as the screen shows it."""
    p = s.espera_controle(nome="P")
    tela = s.captura(nome)
    recorte = tela.replace(".png", "-P.png")
    subprocess.run(["convert", tela, "-crop", f"{p.largura}x{p.altura}+{p.x}+{p.y}", "+repage", recorte],
                   check=True, env=s.ambiente_x(), timeout=60)
    return recorte


def pergunta(s):
    """An input box of the study's parameters is open (any window but the chart)."""
    return s.procura(classe="QLineEdit", titulo=r"^(?!IBOV \()")


def marcas(s, janela, captura="menu-estudos"):
    """The check marks of the three items in the Estudos menu as it opens."""
    abre_menu(s, janela, 4)
    vistos = {nome: bool(s.espera_controle(nome=nome, classe="QAction").marcado) for nome in ESTUDOS}
    s.captura(captura)
    s.tecla("Escape")
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    return vistos


def cenario(s):
    with s.passo("SAR, HiLo e Pivot ligados"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos8")
        for item in ("mnuEstudos9", "mnuEstudos10"):
            antes = s.captura_janela(janela, f"antes-{item}")
            escolhe_menu(s, janela, 4, item)
            aceita_perguntas(s, lambda: not pergunta(s)
                             and s.pixels_diferentes(antes, s.captura_janela(janela, "agora")) > 200,
                             f"o estudo {item} no gráfico")
        assert marcas(s, janela) == {n: True for n in ESTUDOS}
        com_estudos = grafico(s, "com-estudos")
    with s.passo("fechar e abrir de novo"):
        fecha_programa(s, janela)
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        # The window brings its last set-up back shortly after it opens.
        espera(lambda: s.pixels_diferentes(com_estudos, grafico(s, "reaberto")) < 200, 30,
               "os estudos de volta no gráfico", intervalo=0.5)
    with s.passo("a primeira abertura de Estudos mostra os três marcados"):
        antes = s.captura_janela(janela, "reaberto")
        vistos = marcas(s, janela, "estudos-apos-reinicio")
        assert vistos == {n: True for n in ESTUDOS}, vistos
    with s.passo('"Parabólico SAR" tira o estudo do gráfico'):
        escolhe_menu(s, janela, 4, "mnuEstudos9")
        s.espera_mudanca(janela, antes, "sem-sar")
        vistos = marcas(s, janela)
        assert vistos == {"mnuEstudos8": True, "mnuEstudos9": False, "mnuEstudos10": True}, vistos
