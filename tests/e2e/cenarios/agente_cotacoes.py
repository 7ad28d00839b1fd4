"""The quote agent switched on from the chart's maintenance commands
(Shift+F1, "Iniciar o Agente de Cotações com o sistema"): it starts beside
borvel, imports the new day the service has released, the chart reloaded
shows that day, its news window lists and opens the news and plays its
alarm sound from the test button, and switching it off sends "Sair" and the
agent ends."""
import contextlib
import datetime
import os
import sqlite3

from quorvex_e2e import abre_offline, abre_simbolo, espera


def proximo_pregao(amd):
    d = datetime.date(int(amd[:4]), int(amd[4:6]), int(amd[6:]))
    d += datetime.timedelta(days=1)
    while d.weekday() >= 5:
        d += datetime.timedelta(days=1)
    return d.strftime("%Y%m%d")


def agentes(s):
    return [p for p in s.processos_do_programa() if _nome(p) == "BorvelAgt"]


def _nome(pid):
    with contextlib.suppress(OSError):
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    return ""


def cenario(s):
    with s.passo("pasta com o histórico já instalado e o serviço com um dia novo"):
        s.prepara_pasta()
        # The demo database waits as borvel2.mdb, which borvel puts in place.
        banco = os.path.join(s.home, "borvel2.mdb")
        # As a database that once received the whole history leaves it, the
        # demo holds the history's probe row and its install marker.
        with contextlib.closing(sqlite3.connect(banco, timeout=5)) as c:
            assert c.execute("SELECT count(*) FROM tblCot WHERE Papel = 'TSPP4' AND Data = '20050103'").fetchone()[0] == 1
            assert c.execute("SELECT count(*) FROM tblDatas WHERE Data LIKE 'tsih%'").fetchone()[0] == 1
        (ultimo,) = s.consulta("borvel2.mdb", "SELECT Max(Data) FROM tblCot WHERE Papel = 'IBOV'")[0]
        dia = proximo_pregao(ultimo)
        s.servico_web(argumentos=["-dia", f"{dia}:{banco}"])
        # A stand-in sound player that writes down what it is given; the
        # news alarm's sound is the program's buy sound.
        tocados = os.path.join(s.tmp, "tocados")
        tocador = os.path.join(s.tmp, "tocador.sh")
        with open(tocador, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >> '{tocados}'\n")
        os.chmod(tocador, 0o755)
        s.ambiente_extra["QUORVEX_TOCADOR"] = tocador
        s.grava_config("Pref", "SomNot", "Compra")

    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s, pelo_comando=False)
        assert s.config("DataN", "1-1") == ultimo, s.config("DataN", "1-1")

    with s.passo("Shift+F1 liga o agente"):
        s.ativa(janela)
        s.tecla("shift+F1")
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Esta ação habilitará o Agente automático", titulo="^Pergunta$")
        s.responde_caixa("^Sim$")
        espera(lambda: agentes(s), 20, "o agente iniciar")
        assert s.config("Pref", "Agente") == "OK"

    data = f"{dia[6:]}/{dia[4:6]}/{dia[:4]}"
    with s.passo("o agente importa o dia novo"):
        espera(lambda: s.consulta("borvel.mdb", "SELECT count(*) FROM tblDatas WHERE Data = ?",
                                  (f"z{dia}.zip",))[0][0] == 1, 60, "o dia novo registrado")
        assert s.consulta("borvel.mdb", "SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = ?",
                          (dia,))[0][0] == 1
        agente = s.espera_janela(f"^Quorvex - atualizado até {data}$", 30)
        s.espera_controle(nome="lblAviso", texto=f"O Quorvex está atualizado até o dia {data}!")
        s.captura_janela(agente, "agente_atualizado")
        assert s.config("Pref", "StartUp", aplicacao="BorvelAgt") == "True"
        assert (s.config("Pref", "AtCotAgt") or "") == ""

    with s.passo("o gráfico recarregado mostra o dia novo"):
        abre_simbolo(s, janela, "IBOV")
        espera(lambda: s.config("DataN", "1-1") == dia, 30, f"a última barra em {dia}")
        curta = f"{dia[6:]}/{dia[4:6]}/{dia[2:4]}"
        s.espera_controle(nome="lblStatus", texto=f"^IBOV +{curta} ")
        # The picture once the loop has painted what the load left.
        s.espera_mapa_apos(s.instante_mapa())
        s.captura_janela(janela, "grafico_dia_novo")

    with s.passo("Agente > Abrir Agências de Notícias lista as notícias e abre uma"):
        s.ativa(agente)
        barra = s.espera_controle(nome="barraAgente")
        s.aponta(barra.x + 25, barra.y + barra.altura // 2)
        s.xdotool("click", "1")
        s.clica(s.espera_controle(nome="mnuNews", classe="QAction"))
        noticias = s.espera_janela("^Notícias$", 20)
        lista = s.espera_controle(nome="lstNoticias", titulo="^Notícias$")
        # The first row, where the list draws it: a double click opens it.
        s.aponta(lista.x + 120, lista.y + 8)
        s.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        artigo = s.espera_janela("^Juros futuros sobem - [0-9]{2}/[0-9]{2}/[0-9]{4} - 14:32$", 20)
        # The article arrives in the background: its text, antialiased,
        # brings many shades to a window that was plain white.
        espera(lambda: s.cores(s.captura_janela(artigo, "agente_artigo")) >= 16, 20, "o texto da notícia")
        s.captura("agente_noticias")
        s.fecha_pelo_x(artigo)
        # The alarm goes with the text filter; its test button plays the sound.
        s.clica(nome="chkTexto", titulo="^Notícias$")
        s.clica(nome="chkAlarme", titulo="^Notícias$")
        s.espera_controle(nome="txtSom", texto="^Compra$", titulo="^Notícias$")
        s.clica(nome="cmdTeste", titulo="^Notícias$")

        def tocado():
            with contextlib.suppress(OSError):
                with open(tocados) as f:
                    return f.read().strip().endswith("/Sons/compra.wav")
            return False
        espera(tocado, 20, "o som do alarme de notícias tocado")
        s.captura_janela(noticias, "agente_noticias_alarme")
        s.fecha_pelo_x(noticias)
        s.espera_sem_janela("^Notícias$")

    with s.passo("Agente > Atualizar Cotações reinicia o agente, um só"):
        (antes,) = agentes(s)
        s.ativa(agente)
        barra = s.espera_controle(nome="barraAgente")
        s.aponta(barra.x + 25, barra.y + barra.altura // 2)
        s.xdotool("click", "1")
        for nome in ("mnuCot", "mnuBorvel", "mnuNews", "mnuSair"):
            s.espera_controle(nome=nome, classe="QAction")
        s.captura("agente_menu")
        s.clica(nome="mnuCot", classe="QAction")
        espera(lambda: agentes(s) and agentes(s) != [antes], 20, "o agente novo no lugar do antigo")
        espera(lambda: len(agentes(s)) == 1, 20, "um agente só")
        s.espera_janela(f"^Quorvex - atualizado até {data}$", 30)

    with s.passo("Shift+F1 desliga o agente, que termina"):
        s.ativa(janela)
        s.tecla("shift+F1")
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Deseja realmente desabilitar o Agente automático", titulo="^Pergunta$")
        s.responde_caixa("^Sim$")
        espera(lambda: not agentes(s), 20, "o agente terminar")
        # The choice is stored after the agent was told to end.
        espera(lambda: s.config("Pref", "Agente") == "SemAgt", 10, "o agente guardado como desligado")
