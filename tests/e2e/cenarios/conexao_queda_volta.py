"""The service goes away and comes back: on-line against the stand-in
service with the ticker tape running (its page fetched by the request
queue), the chart's connection lamp is green; the stand-in stops, the
queue's socket is refused and the lamp turns red; the stand-in starts again
on the same address with a newer quote of the day, the lamp turns green and
the chart's last bar shows the new quote."""
import datetime
import os
import re
import shutil
import signal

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


def preco(centesimos):
    return f"{centesimos // 100:,}".replace(",", ".") + f",{centesimos % 100:02d}"


def cenario(s):
    s.fita_oculta = False
    with s.passo("gráfico OFF - LINE e a cotação do dia no serviço substituto"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        servico = s._filhos[-1]
        janela = abre_offline(s)
        ultimo = s.consulta("borvel.mdb", "SELECT max(Data) FROM tblCot WHERE Papel='IBOV'")[0][0]
        status = s.espera_controle(nome="lblStatus", texto=r"^IBOV .*Fech [0-9.]+,[0-9]{2}", tempo=30)
        fecho = re.search(r"Fech ([0-9.]+),([0-9]{2})", status.texto)
        nivel = int(fecho.group(1).replace(".", "") + fecho.group(2))
        alto, baixo, novo = nivel * 101 // 100, nivel * 99 // 100, nivel * 1004 // 1000
        dia = datetime.datetime.strptime(str(ultimo), "%Y%m%d").date() + datetime.timedelta(days=1)
        dia2 = dia.strftime("%d/%m/%y")
        cotacao = os.path.join(s.tmp, "cotacao_IBOV.txt")
        with open(cotacao, "w") as f:
            f.write(cabeca(dia2, "10:00:00", nivel, nivel, alto, baixo))
    with s.passo("Conectar e entrar: a lâmpada verde e a cotação do dia"):
        escolhe_menu(s, janela, 0, "mnuArquivo0")
        s.espera_janela(r"^Conectar \(ON-LINE\)$", 15)
        s.responde_caixa("^Sim$")
        s.espera_janela(LOGIN, 30)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = espera(lambda: s.janelas(r"^IBOV \(D\) - .*Quorvex - " + re.escape(base)), 60,
                        f"gráfico on-line (há {s.titulos()})")[0]
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {preco(nivel)}"), tempo=60)
        def lampada_da_cor(cor, nome):
            # Looked up at each look: the window may still be taking its place.
            lampada = s.espera_controle(nome="shpON0", na_tela=True)
            tela = s.captura(nome)
            ok = s.pixels_da_cor(tela, lampada, cor) > 4
            if not ok:
                os.remove(tela)
                s._capturas -= 1
            return ok
        # The tape's page goes through the request queue, every 10 s.
        espera(lambda: any("ticker.asp" in p for p in s.pedidos_servico()), 60, "a página da fita pedida")
        espera(lambda: lampada_da_cor("#00FF00", "lampada_verde"), 30, "a lâmpada verde")
    with s.passo("o serviço cai: a fila é recusada e a lâmpada fica vermelha"):
        os.killpg(servico.pid, signal.SIGTERM)
        servico.wait(10)
        espera(lambda: lampada_da_cor("#FF0000", "lampada_vermelha"), 60, "a lâmpada vermelha")
        espera(lambda: s.config("Erro", "Erro-WW-1", aplicacao="ApoioZQ-0"), 10, "o erro do soquete registrado")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(s.captura_janela(janela, "conexao_caiu"), os.path.join(capturas, "conexao_caiu.png"))
    with s.passo("o serviço volta com uma cotação nova: a lâmpada verde e a última barra nova"):
        with open(cotacao, "w") as f:
            f.write(cabeca(dia2, "10:31:02", nivel, novo, alto, baixo))
        porta = base.rsplit(":", 1)[1]
        assert s.servico_web(CPF + ":abc123", roteiro=ROTEIRO, argumentos=("-p", porta)) == base
        s.espera_controle(nome="lblStatus", texto=re.escape(f"Fech {preco(novo)}"), tempo=60)
        espera(lambda: lampada_da_cor("#00FF00", "lampada_de_novo"), 90, "a lâmpada verde de novo")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(s.captura_janela(janela, "conexao_voltou"), os.path.join(capturas, "conexao_voltou.png"))
