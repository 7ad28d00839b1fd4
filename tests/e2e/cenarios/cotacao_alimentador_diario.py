"""A daily demo chart follows the feeder on the live day. The demo's history
ends at the session before today, so on-line against the stand-in service
the chart of PETR4, opened after IBOV, takes today's quote as its live bar
and the feeder's records then move that bar: the close in the status line,
the picture and the data line, which reads PETR4's quote and no longer
IBOV's."""
import datetime
import os
import re
import shutil

from quorvex_e2e import abre_offline, abre_simbolo, digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nHVerao=10
/cotacoes/borvelind.asp 200 [MAIN]
"""


def cabeca(dia, hora, abert, fech, maximo, minimo):
    """The quote page's head of the day (prices in hundredths)."""
    return f"{dia} {hora}|{abert}|{fech}|{maximo}|{minimo}|1000|10|5000000|@"


def registro(papel, dia4, hora, ultimo, abert, maximo, minimo):
    """A live record as the feeder writes it (quote time with four-digit year)."""
    return f"{papel}-{ultimo}-125-{abert}-{maximo}-{minimo}-2000-20-9000000-{dia4} {hora}"


def reais(centesimos):
    return f"{centesimos // 100:,}".replace(",", ".") + f",{centesimos % 100:02d}"


def cenario(s):
    hoje = datetime.date.today()
    dia2, dia4 = hoje.strftime("%d/%m/%y"), hoje.strftime("%d/%m/%Y")
    with s.passo("pasta nova: o histórico da demonstração termina antes de hoje"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela = abre_offline(s)
        (ultimo,) = s.consulta("borvel.mdb", "SELECT max(Data) FROM tblCot WHERE Papel='PETR4'")[0]
        assert ultimo < hoje.strftime("%Y%m%d"), f"a demonstração grava o dia de hoje ({ultimo})"
        alimentador = os.path.join(s.home, "zqfeeder.exe")
        shutil.copy(os.path.join(s.build, "tools", "zqfeeder", "zqfeeder"), alimentador)
        os.chmod(alimentador, 0o755)
        roteiro = os.path.join(s.home, "zqfeeder.roteiro")
        open(roteiro, "w").close()
    with s.passo("Conectar e entrar: o gráfico on-line do IBOV e o alimentador"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        ids = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                     f"gráfico on-line (há {s.titulos()})")
        janela = ids[0]
        espera(lambda: s.config("Argv", "0") is not None, 60, "a sessão deixada pelo alimentador")
        # The IBOV quote of the feeder: the data line is IBOV's.
        with open(roteiro, "a") as f:
            f.write("IBOV " + registro("IBOV", dia4, "10:20:00", 12000000, 11900000, 12100000, 11800000) + "\n")
        s.espera_controle(nome="txtDados", texto="^" + re.escape(f"IBOV (D) - {dia2} 10:20:00 "), tempo=30)
    with s.passo("o gráfico de PETR4: a linha de dados deixa o IBOV"):
        abre_simbolo(s, janela, "PETR4")
        s.espera_janela(r"^PETR4 \(D\) - ", 30)
        s.espera_controle(nome="txtDados", texto=r"^PETR4 \(D\) - ", tempo=30)
        # PETR4's last stored close, from the status line, sets the day's level.
        status = s.espera_controle(nome="lblStatus", texto=r"^PETR4 .*Fech [0-9.]+,[0-9]{2}", tempo=30)
        fecho = re.search(r"Fech ([0-9.]+),([0-9]{2})", status.texto)
        antes = s.captura_janela(janela, "petr4-antes-do-alimentador")
    with s.passo("o registro de hoje abre a barra do dia e a move"):
        nivel = int(fecho.group(1).replace(".", "") + fecho.group(2))
        alto, baixo, novo = nivel * 103 // 100, nivel * 97 // 100, nivel * 102 // 100
        # The service's quote of the day: the full update that the new day
        # asks for opens the live bar with it.
        with open(os.path.join(s.tmp, "cotacao_PETR4.txt"), "w") as f:
            f.write(cabeca(dia2, "10:00:00", nivel, nivel, alto, baixo))
        with open(roteiro, "a") as f:
            f.write("PETR4 " + registro("PETR4", dia4, "10:31:02", novo, nivel, alto, baixo) + "\n")
        espera(lambda: any("/cotacoes/qm.asp?P=PETR4" in p for p in s.pedidos_servico()), 60,
               "o pedido de cotação de PETR4")
        s.espera_controle(nome="lblStatus", texto=r"^PETR4 .*" + re.escape(f"Fech {reais(novo)}"), tempo=60)
        s.espera_controle(nome="txtDados", texto="^" + re.escape(
            f"PETR4 (D) - {dia2} 10:31:02 (+1,25%) - Ult: {reais(novo)} - Abert: {reais(nivel)}"), tempo=30)
        depois = s.espera_mudanca(janela, antes, "petr4-barra-do-dia", tempo=30)
    with s.passo("um registro novo move a barra outra vez"):
        mais = nivel * 101 // 100
        with open(roteiro, "a") as f:
            f.write("PETR4 " + registro("PETR4", dia4, "10:45:10", mais, nivel, alto, baixo) + "\n")
        s.espera_controle(nome="lblStatus", texto=r"^PETR4 .*" + re.escape(f"Fech {reais(mais)}"), tempo=30)
        s.espera_controle(nome="txtDados", texto="^" + re.escape(f"PETR4 (D) - {dia2} 10:45:10 "), tempo=30)
        s.espera_mudanca(janela, depois, "petr4-barra-movida", tempo=30)
        s.captura("petr4-ao-vivo")
