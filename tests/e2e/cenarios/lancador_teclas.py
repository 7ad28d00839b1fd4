"""The launcher's buttons by their Alt letters once the launcher has waited
for the user: Alt+O opens the login window, Alt+F the chart of IBOV."""
from quorvex_e2e import espera


def habilitado(s):
    return espera(lambda: [c for c in s.procura(texto="^OFF - LINE$", titulo="^Quorvex$") if c.habilitado],
                  30, "o botão OFF - LINE habilitado")


def cenario(s):
    with s.passo("Alt+O no lançador abre a janela de login"):
        s.prepara_pasta()
        s.inicia(pelo_comando=False)
        lancador = s.espera_janela("^Quorvex$", 30)
        habilitado(s)
        s.ativa(lancador)
        s.tecla("alt+o")
        login = s.espera_janela("Login", 20)
        s.espera_sem_janela("^Quorvex$")
        s.fecha_pelo_x(login)
        espera(lambda: not s.processos_do_programa(), 15, "o programa terminar")
    with s.passo("Alt+F no lançador abre o gráfico do IBOV"):
        s.inicia(pelo_comando=False)
        lancador = s.espera_janela("^Quorvex$", 30)
        habilitado(s)
        s.ativa(lancador)
        s.tecla("alt+f")
        s.espera_janela(r"^IBOV \(D\) - ", 30)
        status = s.espera_controle(nome="lblStatus")
        assert "IBOV" in status.texto and "barras" in status.texto, status
