"""Daily, weekly, monthly and intraday: by the D/S/M/I buttons and by the
letters typed into "Ativo"; the title, the period box and the bars agree."""
from quorvex_e2e import abre_offline, abre_simbolo

# Button, letter, title mark and the period box's text.
PERIODOS = [
    ("optPeriodo1", "S", r"\(S\)", "Semanal"),
    ("optPeriodo2", "M", r"\(M\)", "Mensal"),
    ("optPeriodo0", "D", r"\(D\)", "Diário"),
]


def confere(s, janela, marca, texto_periodo, antes, nome):
    s.espera_janela(rf"^IBOV {marca} - ", 20)
    s.espera_controle(nome="cboPeriodo", texto=f"^{texto_periodo}$")
    return s.espera_mudanca(janela, antes, nome)


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        antes = s.captura_janela(janela, "diario")
    for botao, letra, marca, texto in PERIODOS:
        with s.passo(f"botão {letra}"):
            s.clica(nome=botao)
            antes = confere(s, janela, marca, texto, antes, f"botao-{letra}")
    for _, letra, marca, texto in PERIODOS:
        with s.passo(f"letra {letra} em Ativo"):
            abre_simbolo(s, janela, letra)
            antes = confere(s, janela, marca, texto, antes, f"letra-{letra}")
            # The box goes back to the symbol shown ("D" stays: it asks for
            # the history again on the next Enter).
    with s.passo("botão I: o gráfico intraday do histórico de demonstração"):
        s.clica(nome="optPeriodo3")
        confere(s, janela, r"\(15\)", "Intraday", antes, "botao-I")
