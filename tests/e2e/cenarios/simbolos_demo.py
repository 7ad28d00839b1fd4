"""Every symbol of the demo data typed into "Ativo" and Enter opens its chart."""
from quorvex_e2e import abre_offline, abre_simbolo

SIMBOLOS = ["PETR4", "VALE3", "ITUB4", "BBDC4", "ABEV3", "WINFUT", "IBOV"]


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    # Every symbol the main database holds.
    guardados = {p for (p,) in s.consulta("borvel.mdb", "SELECT DISTINCT Papel FROM tblCot")}
    assert set(SIMBOLOS) <= guardados, guardados
    antes = s.captura_janela(janela, "IBOV")
    for simbolo in SIMBOLOS:
        with s.passo(f"{simbolo} digitado em Ativo e Enter"):
            abre_simbolo(s, janela, simbolo.lower() if simbolo == "VALE3" else simbolo)
            s.espera_janela(rf"^{simbolo} \(D\) - ", 20)
            depois = s.espera_mudanca(janela, antes, simbolo)
            s.nao_vazia(depois)
            status = s.espera_controle(nome="lblStatus", texto=simbolo)
            assert "barras" in status.texto, status
            antes = depois
