"""The chart window's button bar and shortcut keys on the demo chart: the
"Zoom Mais" and "Zoom Menos" buttons change the zoom as the "+" and "-"
keys do, "Mover para Esquerda" moves the view, and Ctrl+P in the price pane
switches the channels on, which shows the "Canais de Tendência" button
pressed."""
from quorvex_e2e import abre_offline, espera, fecha_programa, responde


def dias(s):
    c = s.procura(nome="txtDias")
    return int(c[0].texto) if c and c[0].texto.isdigit() else None


def cenario(s):
    with s.passo("gráfico do IBOV com a barra de botões"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.espera_controle(nome="btn_mais", na_tela=True)
        # Hidden rows of the table stay off the bar.
        assert not s.procura(nome="btn_sair", na_tela=True)
        inicial = espera(lambda: dias(s), 10, "zoom em Zoom")
        antes = s.captura_janela(janela, "inicial")
    with s.passo('botão "Zoom Mais": menos barras'):
        s.clica(nome="btn_mais")
        espera(lambda: (dias(s) or inicial) < inicial, 10, "Zoom diminuir")
        antes = s.espera_mudanca(janela, antes, "mais")
    with s.passo('botão "Zoom Menos": mais barras'):
        menor = dias(s)
        s.clica(nome="btn_menos")
        espera(lambda: (dias(s) or 0) > menor, 10, "Zoom aumentar")
        antes = s.espera_mudanca(janela, antes, "menos")
    with s.passo('botão "Mover para Esquerda": a vista recua e o gráfico fica com o foco'):
        s.clica(nome="btn_esquerda")
        antes = s.espera_mudanca(janela, antes, "esquerda")
        s.espera_foco(nome="P")
    with s.passo("Ctrl+P liga os canais e o botão fica pressionado"):
        s.tecla("ctrl+p")
        responde(s, "Período dos canais", "8")
        s.espera_mudanca(janela, antes, "canais", minimo=20)
        espera(lambda: s.procura(nome="btn_canal", marcado=True), 10, "o botão dos canais pressionado")
    with s.passo("fechar"):
        fecha_programa(s, janela)
