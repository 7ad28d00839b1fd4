"""A second chart window (Ctrl+N) runs as a process of its own; closing
every window leaves no process behind."""
from quorvex_e2e import abre_offline, espera, Esperado, FalhaCenario


def cenario(s):
    with s.passo("gráfico do IBOV"):
        primeira = abre_offline(s)
    with s.passo("Ctrl+N abre a segunda janela de gráfico"):
        s.ativa(primeira)
        s.clica(nome="P")
        s.tecla("ctrl+n")
        try:
            espera(lambda: len(s.janelas(r"\(D\) - ")) >= 2, 40, "segunda janela de gráfico")
        except FalhaCenario:
            raise Esperado("Ctrl+N (Nova Janela de Gráfico) ainda não chega à janela de gráfico")
        espera(lambda: any(n.startswith("borvel_") for n in s.nomes_dos_processos()), 10,
               "processo borvel_2")
        s.captura("duas-janelas")
    with s.passo("fechar as duas janelas pelo X não deixa processo"):
        for j in s.janelas(r"\(D\) - "):
            s.fecha_pelo_x(j)
        espera(lambda: not s.processos_do_programa(), 20,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
