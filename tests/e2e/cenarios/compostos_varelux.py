"""The signal product's futures study in the running program: ". Varelux 1",
chosen in the contracts submenu of the super-signals menu (Estudos > Super
Sinais > Categoria: Contratos) on the demo chart, asks whether to hold a
loss at noon, goes to an auxiliary pane titled with its answer, and, with
no signal of the day from the product's stream, tells in magenta that it
waits for the first one."""
import re

from compostos_e2e import escolhe_painel, espera_pixels
from quorvex_e2e import abre_offline, escolhe_menu, responde

VARELUX = ". Varelux 1"
MAGENTA = "#FF00FF"


def cenario(s):
    with s.passo("o Varelux 1 do menu de contratos num gráfico auxiliar"):
        janela = abre_offline(s)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos12", "mnuSS7", "mnuSSFut2")
        responde(s, f"Variável 1 - {re.escape(VARELUX)}", "1")
        k = escolhe_painel(s, VARELUX, "1_0_0_0_")
        s.espera_controle(nome=f"lblTituloP2_{k}", texto=r"^\. Varelux 1 \(1\)$")
    with s.passo("o painel avisa que espera o primeiro sinal do dia"):
        painel = s.espera_controle(nome=f"P2_{k}")
        espera_pixels(s, lambda: s.pixels_da_cor(s.captura("varelux"), painel, MAGENTA, 0.0, 1.0),
                      lambda n: n > 150, "o aviso em magenta no painel")
        s.captura_janela(janela, "varelux_aguardando")
