"""Two symbols on-line on the 15-minute chart, with the quote feeder
running: PETR4's live bars of the day reach PETR4's chart, and a PETR4 reply
that arrives late (the quote host answers after the user has gone PETR4 (15)
-> D -> ITUB4 -> I) is not taken for ITUB4's bars: ITUB4 keeps its own
newest bar, close and bar count, and no day file of ITUB4 is written."""
import datetime
import os
import re

from quorvex_e2e import abre_offline, abre_simbolo, alimentador_na_pasta, conecta_pelo_menu, espera

CPF = "12345678901"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""
# The quote host's late answer: long enough for the three clicks of the
# switch, short of the chart's next own request (60 s after the last).
ATRASO_MS = 15000


def status(simbolo):
    return rf"^{simbolo}  (\d\d/\d\d/\d\d) (\d\d:\d\d)  Fech ([0-9.]+),(\d\d)  \((\d+) barras\)$"


def le_status(s, simbolo):
    """Date, time, close (hundredths) and bar count of the status line."""
    texto = s.espera_controle(nome="lblStatus", texto=status(simbolo), tempo=30).texto
    m = re.search(status(simbolo), texto)
    return m.group(1), m.group(2), int(m.group(3).replace(".", "") + m.group(4)), int(m.group(5))


def negocios(amd, lista):
    return "".join(f"@{amd}-{h}-{p}-{p + 100}-{p - 100}-{p}-{q}-{n}-{p * q}" for h, p, q, n in lista)


def pedidos_intra(s, simbolo):
    return [p for p in s.pedidos_servico() if f"P={simbolo}&" in p and "I=Intraday15" in p]


def cenario(s):
    with s.passo("gráfico OFF - LINE, o serviço substituto e o alimentador na pasta do programa"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        roteiro = alimentador_na_pasta(s)
    with s.passo("Conectar e entrar"):
        janela = conecta_pelo_menu(s, janela, base, CPF, "abc123")
    with s.passo("ITUB4 (D): o seu histórico baixado uma vez"):
        abre_simbolo(s, janela, "ITUB4")
        s.espera_janela(r"^ITUB4 \(D\) - ", 30)
        espera(lambda: any("cativoV6.asp?Ativo=ITUB4&" in p for p in s.pedidos_servico()), 30,
               "o pedido do histórico de ITUB4")
    with s.passo("PETR4 (15): as barras do dia chegam ao próprio gráfico"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
        s.clica(nome="optPeriodo3")
        s.espera_janela(r"^PETR4 \(15\) - ", 30)
        data, _, nivel, barras = le_status(s, "PETR4")
        dia = datetime.datetime.strptime(data, "%d/%m/%y").date() + datetime.timedelta(days=1)
        amd, dia2 = dia.strftime("%Y%m%d"), dia.strftime("%d/%m/%y")
        # Far below every demo price, so that a leak shows on any chart.
        baixo = max(nivel // 3, 500)
        manha = [("1001", baixo, 10, 2), ("1012", baixo + 40, 5, 1), ("1020", baixo + 20, 7, 3)]
        arquivo_petr4 = os.path.join(s.tmp, "intraday_PETR4.txt")
        with open(arquivo_petr4, "w") as f:
            f.write(negocios(amd, manha))
        s.espera_controle(nome="lblStatus", texto=rf"^PETR4  {re.escape(dia2)} 10:15  .*\({barras + 2} barras\)$",
                          tempo=90)
        s.captura_janela(janela, "petr4-barras-do-dia")
    with s.passo("o próximo pedido de PETR4 demora; PETR4 (15) -> D -> ITUB4 -> I"):
        with open(arquivo_petr4, "w") as f:
            f.write(f"!atraso:{ATRASO_MS} " + negocios(amd, manha + [("1047", baixo - 30, 4, 1),
                                                                    ("1103", baixo - 60, 6, 2)]))
        # The chart's own paced request (the socket's, with "&F="), once
        # the quote host answers late.
        primeiros = len([p for p in pedidos_intra(s, "PETR4") if "&F=" in p])
        espera(lambda: len([p for p in pedidos_intra(s, "PETR4") if "&F=" in p]) > primeiros, 90,
               "o pedido seguinte de PETR4")
        s.clica(nome="optPeriodo0")
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
        abre_simbolo(s, janela, "ITUB4")
        s.espera_janela(r"^ITUB4 \(D\) - ", 30)
        s.clica(nome="optPeriodo3")
        s.espera_janela(r"^ITUB4 \(15\) - ", 30)
        proprio = le_status(s, "ITUB4")
        s.captura_janela(janela, "itub4-proprio")
    with s.passo("a resposta atrasada de PETR4 chega e o alimentador manda PETR4: ITUB4 fica com as suas barras"):
        with open(roteiro, "a") as f:
            f.write(f"PETR4 PETR4-{baixo - 60}-125-{baixo}-{baixo + 100}-{baixo - 100}-20-5-90000-"
                    f"{dia.strftime('%d/%m/%Y')} 11:04:10\n")
        # ITUB4's own request goes out after PETR4's late reply has come
        # (the pace is one request a minute): by then the reply was taken.
        espera(lambda: pedidos_intra(s, "ITUB4"), 120, "o pedido do próprio ITUB4")
        depois = le_status(s, "ITUB4")
        assert depois == proprio, f"ITUB4 mudou: {proprio} -> {depois}"
        assert depois[0] != dia2, f"barras de PETR4 no ITUB4: {depois}"
        dia_itub4 = os.path.join(s.home, "dados", "ITUB4_HJ_15")
        assert not os.path.exists(dia_itub4), open(dia_itub4).read()
        s.captura_janela(janela, "itub4-depois")
