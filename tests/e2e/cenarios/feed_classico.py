"""On-line without the outside quote feeder, chart window 1 polls the classic
feed for the symbols the session's charts show: the request carries the
session's token and the chart's symbol, and the feed's record lands where
the live-quote timers read it."""
from quorvex_e2e import digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
REGISTRO = "IBOV-12345600-m125-12300000-12400000-12200000-500-42-35050-03/02/2023 10:30:00"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
/classico/ 200 #ZQ#\\r\\nA_B_IBOV_12345600_m125_12300000_12400000_12200000_500_42_35050_$#8+?!|@ZQ@\\r\\n
"""


def cenario(s):
    with s.passo("login ON - LINE com o feed clássico no substituto"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.grava_config("Servidores", "SiteClassico", base)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False)
        s.espera_janela(r"^IBOV \(D\) - ", 60)
    with s.passo("o gráfico 1 pede o símbolo ao feed e o registro chega"):
        espera(lambda: s.config("Feeder", "IBOV") == REGISTRO, 20, "o registro do feed clássico")
        # The stand-in logs each request a moment after answering it.
        pedidos = espera(lambda: [p for p in s.pedidos_servico() if "/classico/" in p], 10, "o pedido no registro")
        assert pedidos[0].endswith("&P=IBOV-"), pedidos[:3]
        assert "?T=" in pedidos[0] and "?T=&" not in pedidos[0], "the session's token goes with the request"
        assert s.config("ZQCot", "NoNCOT", aplicacao="ZQCot"), "the time of the newest record"
        s.captura("grafico_feed_classico")
