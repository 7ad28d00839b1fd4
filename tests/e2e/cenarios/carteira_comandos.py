"""The Portfolio menu of the off-line chart: "Acompanhar Carteira" by its key
F2 opens the portfolio window, which closes by its X after the backup
question; "Aplicar Black-Scholes" from the menu opens the option
calculator, which closes by its X; "Comprar / Vender" (F7) says that the order
router does not work off-line; the chart stays open and usable."""
from quorvex_e2e import abre_offline, escolhe_menu, espera, fecha_programa

CARTEIRA = 2


def fecha_aviso(s, texto):
    s.espera_controle(texto=texto)
    s.tecla("Return")
    espera(lambda: not s.procura(texto=texto), 10, "a mensagem fechar")


def cenario(s):
    with s.passo("gráfico OFF - LINE do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
    with s.passo("F2: a janela da carteira abre"):
        s.tecla("F2")
        carteira = s.espera_janela("^Carteira de Ativos - Quorvex$", 20)
        s.espera_controle(nome="fgrCart0", na_tela=True)
    with s.passo("fechar a carteira pelo X: a pergunta do backup, Não"):
        s.fecha_pelo_x(carteira)
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela("^Carteira de Ativos - Quorvex$")
    with s.passo("Carteira > Aplicar Black-Scholes: a calculadora de opções"):
        escolhe_menu(s, janela, CARTEIRA, "mnuCart6")
        calc = s.espera_janela("^Aplicar Black-Scholes \\(Opções\\)$", 15)
        s.fecha_pelo_x(calc)
        s.espera_sem_janela("^Aplicar Black-Scholes \\(Opções\\)$")
    with s.passo("F7: o roteador de ordens não funciona off-line"):
        s.ativa(janela)
        s.clica(nome="P")
        s.espera_foco(nome="P")
        s.tecla("F7")
        fecha_aviso(s, "Função não disponível off-line")
    with s.passo("fechar"):
        fecha_programa(s, janela)
