"""What an earlier session left in the preferences (symbol PETR4, line
chart, 50 bars on screen, up colour "Azul") is what the next off-line start
opens."""
from quorvex_e2e import espera

PREFERENCIAS = {"PAPEL-1-1": "PETR4", "Tipo": "2", "Dias": "50", "cboAlta": "Azul"}


def controle(s, nome):
    achados = s.procura(nome=nome, titulo=r"^PETR4 \(D\)")
    return achados[0] if achados else None


def cenario(s):
    with s.passo("preferências de uma sessão anterior"):
        for chave, valor in PREFERENCIAS.items():
            s.grava_config("Pref", chave, valor)
    with s.passo("OFF - LINE abre o gráfico de PETR4"):
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        janela = s.espera_janela(r"^PETR4 \(D\) - ", 30)
        s.espera_controle(nome="txtTicker", texto="^PETR4$", titulo=r"^PETR4 \(D\)")
    with s.passo("gráfico de linha"):
        espera(lambda: (c := controle(s, "optGraf2")) and c.marcado, 10, "Linha marcado")
        for outro in ("optGraf0", "optGraf1"):
            assert controle(s, outro).marcado is False, controle(s, outro)
    with s.passo("50 barras na tela"):
        espera(lambda: (c := controle(s, "txtDias")) and c.texto == "50", 10, "Zoom 50")
    with s.passo('cor de alta "Azul"'):
        espera(lambda: (c := controle(s, "cboAlta")) and c.texto == "Azul", 10, "cor de alta Azul")
    with s.passo("o gráfico de PETR4 desenhado"):
        s.espera_sem_janela("^Quorvex$")
        status = s.espera_controle(nome="lblStatus", texto="^PETR4 ")
        assert "barras" in status.texto, status
        s.ativa(janela)
        s.nao_vazia(s.captura_janela(janela, "PETR4-linha"))
    with s.passo("as preferências continuam as mesmas"):
        for chave, valor in PREFERENCIAS.items():
            assert s.config("Pref", chave) == valor, (chave, s.config("Pref", chave))
