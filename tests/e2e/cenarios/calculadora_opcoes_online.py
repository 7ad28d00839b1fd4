"""ON - LINE, the option calculator looks an option up: the code typed in
lower case and Enter fill the underlying and its description, the strike
(taken from the series number, the stand-in has none for it) and, once the
queued quote page has answered, the option's and the underlying's prices
from the stand-in; the volatility and the model price follow."""
from quorvex_e2e import digita_login, espera

TITULO = "^Aplicar Black-Scholes \\(Opções\\)$"
CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nSelic=1375
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cenario(s):
    with s.passo("entrar ON - LINE e abrir a calculadora"):
        s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        s.ativa(janela)
        s.clica(nome="P")
        s.tecla("ctrl+F3")
        calc = s.espera_janela(TITULO, 15)
        # The rate is the session's (the access reply's Selic).
        s.espera_controle(nome="txtJuros", texto="^0,1375$", titulo=TITULO)
    with s.passo("o código e Enter: ativo, exercício e preços do serviço"):
        def consulta():
            s.clica(nome="txtOpcao", titulo=TITULO)
            s.espera_foco(nome="txtOpcao")
            s.tecla("ctrl+a")
            s.digita("petrc30")
            s.tecla("Return")
            s.espera_controle(nome="txtAtivo", texto="^PETR4$", titulo=TITULO)
            return s.procura(nome="txtPMercado", texto="^3,10$", titulo=TITULO)
        espera(consulta, 60, "a página de cotações responder", intervalo=1)
        s.espera_controle(nome="txtOpcao", texto="^PETRC30$", titulo=TITULO)
        s.espera_controle(nome="lblDesc", texto="^PETR C30 CALL$", titulo=TITULO)
        s.espera_controle(nome="lblAtivo", texto="^PETROBRAS PN$", titulo=TITULO)
        s.espera_controle(nome="txtPAtivo", texto="^32,45$", titulo=TITULO)
        s.espera_controle(nome="txtPExercicio", texto="^30,00$", titulo=TITULO)
        s.espera_controle(nome="txtVolatilidade", texto=r"^\d+,\d{4}$", titulo=TITULO)
        s.espera_controle(nome="txtPBS", texto=r"^\d+,\d\d$", titulo=TITULO)
        assert s.config("Opcao", "Opcao") == "PETRC30"
        assert any("/cotacoes/exerc.asp?opcao=PETRC30" in p for p in s.pedidos_servico()), s.pedidos_servico()
        s.captura_janela(calc, "calculadora_opcoes_consulta")
