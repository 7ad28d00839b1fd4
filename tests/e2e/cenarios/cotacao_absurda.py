"""The stand-in quote feeder writes records whose price is no quote of the
symbol: 1e308, 0 and a negative one. The chart's last close (its status
line) and its day cache stay as they were, each refusal goes to the error records,
and a sound record then moves the last bar as always."""
import base64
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


def recusas(s):
    """The live-quote refusals among the error records (newest first)."""
    texto = s.config("Error", "Error") or ""
    return [r for r in (base64.b64decode(p).decode("latin-1") for p in texto.split("_") if p)
            if "F=FazQM" in r]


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
        status = s.espera_controle(nome="lblStatus", texto=r"^IBOV .*Fech [0-9.]+,[0-9]{2}", tempo=30)
        fecho = re.search(r"Fech ([0-9.]+),([0-9]{2})", status.texto)
        nivel = int(fecho.group(1).replace(".", "") + fecho.group(2))
        alto, baixo, novo = nivel * 101 // 100, nivel * 99 // 100, nivel * 1005 // 1000
        dia = datetime.datetime.strptime(str(ultimo), "%Y%m%d").date() + datetime.timedelta(days=1)
        dia2, dia4 = dia.strftime("%d/%m/%y"), dia.strftime("%d/%m/%Y")
        with open(os.path.join(s.tmp, "cotacao_IBOV.txt"), "w") as f:
            f.write(cabeca(dia2, "10:00:00", nivel, nivel, alto, baixo))
        texto_nivel = f"{nivel // 100:,}".replace(",", ".") + f",{nivel % 100:02d}"
    with s.passo("Conectar e entrar: o gráfico on-line mostra a cotação do dia"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        ids = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                     f"gráfico on-line (há {s.titulos()})")
        janela = ids[0]
        cache = f"{dia2} 10:00:00|{nivel}|"
        espera(lambda: (s.config("Cotacoes", "IBOV") or "").startswith(cache), 60, "a cotação do dia no cache")
        espera(lambda: s.config("Argv", "0") is not None, 60, "a sessão deixada pelo alimentador")
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {texto_nivel}"), tempo=30)
    for n, (nome, preco, hora) in enumerate((("1e308", "1e308", "10:31:02"), ("zero", "0", "10:32:02"),
                                             ("negativo", f"m{nivel}", "10:33:02"))):
        with s.passo(f"um registro com o preço {nome}: recusado, o fechamento fica"):
            with open(roteiro, "a") as f:
                f.write("IBOV " + registro(dia4, hora, preco, nivel, alto, baixo) + "\n")
            espera(lambda: len(recusas(s)) > n, 60, f"a recusa do preço {nome} nos registros de erro")
            assert preco in recusas(s)[0], recusas(s)[0]
            assert (s.config("Cotacoes", "IBOV") or "").startswith(cache), s.config("Cotacoes", "IBOV")
            s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {texto_nivel}"))
            s.captura(f"preco_{nome}")
    with s.passo("um registro são move a última barra"):
        with open(os.path.join(s.tmp, "cotacao_IBOV.txt"), "w") as f:
            f.write(cabeca(dia2, "10:34:02", nivel, novo, alto, baixo))
        with open(roteiro, "a") as f:
            f.write("IBOV " + registro(dia4, "10:34:02", novo, nivel, alto, baixo) + "\n")
        novo_texto = f"{novo // 100:,}".replace(",", ".") + f",{novo % 100:02d}"
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {novo_texto}"), tempo=60)
        espera(lambda: (s.config("Cotacoes", "IBOV") or "").startswith(f"{dia2} 10:34:02|{nivel}|{novo}|"), 60,
               "o registro aplicado à última barra")
        s.captura_janela(janela, "cotacao_absurda")
