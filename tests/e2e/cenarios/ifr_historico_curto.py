"""The RSI opened from the Estudos > Osciladores menu with a period longer
than the loaded history, as a user may type it: no window of that many
bars exists, so every bar's index holds 0 and the pane shows its blue line
along the bottom of the value band, under the green over-sold level (a
pane whose values were left empty would show its levels and no line)."""
from paineis_e2e import aceita_perguntas, cores_das_linhas
from quorvex_e2e import abre_offline, escolhe_menu, espera, responde

NOME = "Índice de Força Relativa - IFR"


def cenario(s):
    # The colours looked for are those of the white background.
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("IFR de 20000 períodos pelo menu Osciladores"):
        escolhe_menu(s, janela, 4, "mnuEstudos13", "mnuOsc2")
        responde(s, f"Variável 1 - {NOME}", "20000")
        aceita_perguntas(s, NOME, 0, "^Reta de")
        s.espera_controle(nome="lblTituloP2_0", texto=r"^IFR \(20000\) - SV: 20% - SC: 80%$")
    with s.passo("a linha azul do IFR no fundo do painel"):
        def desenhada():
            azuis, _ = cores_das_linhas(s, 0, "ifr_zero")
            return azuis > 100
        espera(desenhada, 15, "linha azul do IFR em 0")
        s.captura_janela(janela, "ifr_historico_curto")
