"""Closing the chart window with its X asks first; "Não" keeps the chart,
"Sim" ends the program: no window and no process are left."""
from quorvex_e2e import abre_offline, espera


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo('o X pergunta e "Não" mantém o gráfico'):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Deseja sair do Quorvex agora")
        s.clica(texto="^Não$", classe="QPushButton")
        s.espera_sem_janela("^Pergunta$")
        assert s.janelas(r"^IBOV \(D\) - "), s.titulos()
    with s.passo('o X e "Sim" encerram o programa'):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.clica(texto="^Sim$", classe="QPushButton")
        s.espera_sem_janela(r"\(D\) - ", 20)
        espera(lambda: not s.processos_do_programa(), 20,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
