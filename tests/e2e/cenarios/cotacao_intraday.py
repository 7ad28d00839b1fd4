"""An intraday chart on-line: its live update downloads the newest trades
in the background (the stand-in's intraday page), builds them into bars of
the chart's interval, keeps them in the day file, and the chart grows by the
new bars; the feeder's record then moves the close of the newest bar."""
import datetime
import os
import re

from quorvex_e2e import abre_offline, alimentador_na_pasta, conecta_pelo_menu, espera

CPF = "12345678901"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""
STATUS = r"^IBOV  (\d\d/\d\d/\d\d) (\d\d:\d\d)  Fech ([0-9.]+),(\d\d)  \((\d+) barras\)$"


def cenario(s):
    with s.passo("gráfico OFF - LINE, o serviço substituto e o alimentador na pasta do programa"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        roteiro = alimentador_na_pasta(s)
    with s.passo("Conectar e entrar"):
        conecta_pelo_menu(s, janela, base, CPF, "abc123")
    with s.passo("botão I: o gráfico de 15 minutos"):
        s.clica(nome="optPeriodo3")
        janela = s.espera_janela(r"^IBOV \(15\) - ", 30)
        status = s.espera_controle(nome="lblStatus", texto=STATUS, tempo=30)
        m = re.search(STATUS, status.texto)
        barras = int(m.group(5))
        nivel = int(m.group(3).replace(".", "") + m.group(4))
        dia = datetime.datetime.strptime(m.group(1), "%d/%m/%y").date() + datetime.timedelta(days=1)
        amd, dia2, dia4 = dia.strftime("%Y%m%d"), dia.strftime("%d/%m/%y"), dia.strftime("%d/%m/%Y")
        antes = s.captura_janela(janela, "intraday-antes")
    with s.passo("a página de negócios do dia seguinte: três barras novas de 15 minutos"):
        negocios = [("1001", nivel, 10, 2), ("1012", nivel + 500, 5, 1), ("1020", nivel + 300, 7, 3),
                    ("1031", nivel - 200, 4, 1)]
        with open(os.path.join(s.tmp, "intraday_IBOV.txt"), "w") as f:
            f.write("".join(f"@{amd}-{h}-{p}-{p + 100}-{p - 100}-{p}-{q}-{n}-{p * q}" for h, p, q, n in negocios))
        arquivo = os.path.join(s.home, "dados", "IBOV_HJ_15")
        espera(lambda: os.path.exists(arquivo) and f"{amd}1030|" in open(arquivo).read(), 90,
               "o arquivo do dia com as barras montadas")
        dia_texto = open(arquivo).read()
        assert dia_texto.startswith(f"{amd}1000|{nivel}|{nivel + 500}|"), dia_texto
        s.espera_controle(nome="lblStatus", texto=rf"^IBOV  {re.escape(dia2)} 10:30  Fech .*\({barras + 3} barras\)$",
                          tempo=60)
        assert any("I=Intraday15" in p for p in s.pedidos_servico()), s.pedidos_servico()
        antes = s.espera_mudanca(janela, antes, "intraday-barras-novas", tempo=30)
    with s.passo("o registro do alimentador move o fechamento da última barra"):
        novo = nivel - 150
        with open(roteiro, "a") as f:
            f.write(f"IBOV IBOV-{novo}-125-{nivel - 200}-{nivel}-{nivel - 300}-20-5-90000-{dia4} 10:33:10\n")
        texto = f"{novo // 100:,}".replace(",", ".") + f",{novo % 100:02d}"
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {texto}"), tempo=60)
        s.captura("intraday-ao-vivo")
