"""The launcher's SAIR after the launcher has waited for the user a while:
the program ends at once and leaves no window behind; the next start opens
the chart of IBOV as always."""
from quorvex_e2e import abre_offline, espera


def cenario(s):
    with s.passo("SAIR no lançador encerra o programa"):
        s.prepara_pasta()
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 30)
        espera(lambda: [c for c in s.procura(texto="^OFF - LINE$", titulo="^Quorvex$") if c.habilitado],
               30, "o botão OFF - LINE habilitado depois da pausa")
        s.clica(texto="^SAIR$", titulo="^Quorvex$")
        espera(lambda: not s.processos_do_programa(), 20, "o programa terminar")
    with s.passo("a partida seguinte abre o gráfico do IBOV"):
        janela = abre_offline(s)
        status = s.espera_controle(nome="lblStatus")
        assert "IBOV" in status.texto and "barras" in status.texto, status
        s.captura_janela(janela, "ibov")
