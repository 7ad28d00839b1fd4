"""The connection switch on the off-line chart: the File menu's first item
offers to connect; "Não" to its question keeps the chart as it was; the
same command by Alt+Backspace, answered "Sim", closes the chart window
without the exit question and runs the launcher's on-line start, which asks
for the login; closing the login ends the program."""
from quorvex_e2e import abre_menu, abre_offline, escolhe_menu, espera

ARQUIVO = 0


def item_conexao(s, janela):
    abre_menu(s, janela, ARQUIVO)
    item = s.espera_controle(nome="mnuArquivo0", classe="QAction")
    s.tecla("Escape")
    espera(lambda: not s.procura(classe="QMenu"), 10, "o menu fechar")
    return item.texto.replace("&", "")


def cenario(s):
    with s.passo("gráfico OFF - LINE: o item oferece conectar"):
        janela = abre_offline(s)
        assert item_conexao(s, janela) == "Conectar (ON-LINE)", item_conexao(s, janela)
    with s.passo('Arquivo > Conectar, "Não": nada muda'):
        escolhe_menu(s, janela, ARQUIVO, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.espera_controle(texto="fechará esta janela", titulo=r"^Conectar \(ON-LINE\)$")
        s.captura("pergunta")
        s.responde_caixa("^Não$")
        s.espera_sem_janela(r"^Conectar \(ON-LINE\)$")
        assert janela in s.janelas(r"^IBOV \(D\) - "), s.titulos()
        assert item_conexao(s, janela) == "Conectar (ON-LINE)"
    with s.passo('Alt+Backspace no gráfico, "Sim": a janela fecha e o login aparece'):
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("alt+BackSpace")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        login = s.espera_janela("Login", 30)
        s.espera_sem_janela(r"^IBOV \(D\) - ")
        assert not s.janelas("^Pergunta$"), "a janela fechou sem perguntar"
        assert s.processos_do_programa(), "o programa continua"
        s.captura("login")
    with s.passo("o X do login encerra o programa"):
        s.fecha_pelo_x(login)
        s.espera_sem_janela("Login")
        espera(lambda: not s.processos_do_programa(), 15,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
