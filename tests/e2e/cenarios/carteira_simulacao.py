"""ON - LINE against the stand-in service: F2 opens the portfolio, its
"Simulação Carteira" tab takes two stocks and a symbol that is no stock, the
simulation asks the risk statistics page and shows the suggested split in
its report, which the settings keep; a screenshot of the page."""
from quorvex_e2e import digita_login, espera, fecha_programa

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
TITULO = "^Carteira de Ativos - Quorvex$"
# Risks 2 % (PETR4) and 1 % (VALE3), uncorrelated; the other fields empty.
CHAVES = ["_DP%d=" % k for k in range(1, 11)] + \
         ["_C%d%d=" % (i, j) for i in range(1, 10) for j in range(i + 1, 11)]
VALORES = {"_DP1=": "2", "_DP2=": "1"}
RESPOSTA = "".join(c + VALORES.get(c, "0") for c in CHAVES)
ROTEIRO = f"""/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
/cotacoes/tc.asp 200 {RESPOSTA}
"""


def entra(s):
    s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
    s.inicia()
    s.espera_janela("^Quorvex$", 60)
    s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
    s.espera_janela(LOGIN, 20)
    digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False)
    janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
    s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    return janela


def cenario(s):
    with s.passo("ON - LINE no serviço de teste"):
        janela = entra(s)
        s.ativa(janela)
        s.clica(nome="P", titulo=r"^IBOV \(D\)")
        s.espera_foco(nome="P")
    with s.passo("F2 e a aba Simulação Carteira"):
        s.tecla("F2")
        carteira = s.espera_janela(TITULO, 20)
        s.espera_controle(nome="fgrCart0", na_tela=True)
        s.alterna_maximizada(carteira)
        espera(lambda: s.maximizada(carteira), 15, "a carteira maximizada")
        s.clica(nome="lblForm4", titulo=TITULO)
        s.espera_controle(nome="cmdSimu", na_tela=True)
    with s.passo("duas ações e um índice, a simulação"):
        for caixa, texto in (("txtPapel0", "vale3"), ("txtPapel1", "PETR4"), ("txtPapel2", "IBOV")):
            s.clica(nome=caixa, titulo=TITULO)
            s.espera_foco(nome=caixa)
            s.digita(texto)
        s.clica(nome="cmdSimu", titulo=TITULO)
        espera(lambda: s.procura(nome="lblResult", texto="Risco da Carteira Sugerida = 0,8969 %"), 30,
               "o relatório da simulação")
        s.espera_controle(nome="lblResult", texto="PETR4 +2,00 % +23 %")
        s.espera_controle(nome="txtPapel2", texto="^-$")
        pedidos = [p for p in s.pedidos_servico() if "/cotacoes/tc.asp" in p]
        assert len(pedidos) == 1 and "P=PETR4_VALE3_" in pedidos[0] and "C=&" in pedidos[0], pedidos
        espera(lambda: (s.config("Teoria", "CarteiraSimu") or "").find("VALE3") >= 0, 10, "o relatório guardado")
        assert s.config("Teoria", "Carteira0") == "VALE3", s.config("Teoria", "Carteira0")
        s.captura("carteira_simulacao")
    with s.passo("fechar"):
        s.fecha_pelo_x(carteira)
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela(TITULO)
        fecha_programa(s, janela)
