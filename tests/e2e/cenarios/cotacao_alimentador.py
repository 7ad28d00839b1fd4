"""The stand-in quote feeder moves the last bar of the demo chart. On-line
against the stand-in service, the chart starts the feeder it finds in the
program folder (zqfeeder.exe), takes its session and, at every tick of its
live-quote timer, applies the feeder's record of IBOV to its last bar: the
day cache takes the record and the chart's picture changes; a record that
says "-err" is deleted by the chart."""
import datetime
import os
import re
import shutil

from quorvex_e2e import abre_offline, digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cabeca(dia, hora, abert, fech, maximo, minimo):
    """The quote page's head of the day (prices in hundredths)."""
    return f"{dia} {hora}|{abert}|{fech}|{maximo}|{minimo}|1000|10|5000000|@"


def registro(dia4, hora, ultimo, abert, maximo, minimo):
    """A live record as the feeder writes it (quote time with four-digit year)."""
    return f"IBOV-{ultimo}-125-{abert}-{maximo}-{minimo}-2000-20-9000000-{dia4} {hora}"


def cenario(s):
    with s.passo("gráfico OFF - LINE, o serviço substituto e o alimentador na pasta do programa"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        alimentador = os.path.join(s.home, "zqfeeder.exe")
        shutil.copy(os.path.join(s.build, "tools", "zqfeeder", "zqfeeder"), alimentador)
        os.chmod(alimentador, 0o755)
        roteiro = os.path.join(s.home, "zqfeeder.roteiro")
        open(roteiro, "w").close()
        ultimo = s.consulta("borvel.mdb", "SELECT max(Data) FROM tblCot WHERE Papel='IBOV'")[0][0]
        # The demo's last close, from the status line, sets the day's level.
        status = s.espera_controle(nome="lblStatus", texto=r"^IBOV .*Fech [0-9.]+,[0-9]{2}", tempo=30)
        fecho = re.search(r"Fech ([0-9.]+),([0-9]{2})", status.texto)
        nivel = int(fecho.group(1).replace(".", "") + fecho.group(2))
        alto, baixo, novo = nivel * 101 // 100, nivel * 99 // 100, nivel * 1005 // 1000
        dia = datetime.datetime.strptime(str(ultimo), "%Y%m%d").date() + datetime.timedelta(days=1)
        dia2, dia4 = dia.strftime("%d/%m/%y"), dia.strftime("%d/%m/%Y")
        # The quote page gives the next day's quote: the chart's live bar.
        with open(os.path.join(s.tmp, "cotacao_IBOV.txt"), "w") as f:
            f.write(cabeca(dia2, "10:00:00", nivel, nivel, alto, baixo))
    with s.passo("Conectar e entrar: o gráfico on-line mostra a cotação do dia"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        ids = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                     f"gráfico on-line (há {s.titulos()})")
        janela = ids[0]
        espera(lambda: any("/cotacoes/qm.asp?P=IBOV" in p for p in s.pedidos_servico()), 60,
               "o pedido de cotação do gráfico")
        espera(lambda: (s.config("Cotacoes", "IBOV") or "").startswith(f"{dia2} 10:00:00|{nivel}|"), 60,
               "a cotação do dia no cache")
    with s.passo("o alimentador começa: o gráfico toma a sua sessão"):
        espera(lambda: s.config("Argv", "0") is not None, 60, "a sessão deixada pelo alimentador")
        antes = s.captura_janela(janela, "antes-do-alimentador")
    with s.passo("um registro do alimentador move a última barra"):
        # The quote page agrees from here on, so a full update keeps the bar.
        with open(os.path.join(s.tmp, "cotacao_IBOV.txt"), "w") as f:
            f.write(cabeca(dia2, "10:31:02", nivel, novo, alto, baixo))
        with open(roteiro, "a") as f:
            f.write("IBOV " + registro(dia4, "10:31:02", novo, nivel, alto, baixo) + "\n")
        espera(lambda: (s.config("Cotacoes", "IBOV") or "").startswith(
            f"{dia2} 10:31:02|{nivel}|{novo}|{alto}|{baixo}|2000|20|9000000|"), 60,
            f"o registro aplicado à última barra (cache: {s.config('Cotacoes', 'IBOV')})")
        s.espera_mudanca(janela, antes, "barra-movida", tempo=30)
        novo_texto = f"{novo // 100:,}".replace(",", ".") + f",{novo % 100:02d}"
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {novo_texto}"), tempo=30)
        # The data line shows the live quote: time, change and values.
        s.espera_controle(nome="txtDados", texto="^" + re.escape(
            f"IBOV (D) - {dia2} 10:31:02 (+1,25%) - Ult: {novo_texto} - Abert: "), tempo=30)
        s.captura("grafico-ao-vivo")
    with s.passo('um registro "-err" é apagado pelo gráfico'):
        with open(roteiro, "a") as f:
            f.write("IBOV IBOV-err\n")
        espera(lambda: s.config("Feeder", "IBOV") is None, 30, "o registro -err apagado")
        assert (s.config("Cotacoes", "IBOV") or "").startswith(dia2 + " 10:31:02|"), s.config("Cotacoes", "IBOV")
