"""The signal-robot manager and the maker's remote monitor (the stand-in
service's "/pingrzq/"): while the signal stream is fresh the manager reports
its status table every five seconds, switched off and on; a reply that does
not read changes nothing; the service's "ZeraVX" sends the robot in position
into its exit (its buy goes to the router and it ends "Fora"), the header
reads "ZERADO VIA BRENQUIL", and a later sell signal sends nothing."""
import os
import urllib.parse

from gerente_e2e import (CONTRATO, GERENTE, SERIE, abre_gerente, adiciona_robo, agora_programa, guarda_captura,
                         liga, ordens_vx, registro_cotacao, sinal_venda, Substituto)
from quorvex_e2e import espera
from robo_e2e import Roteador


def tabelas(s):
    """The status tables the service received, decoded, in order."""
    saida = []
    for pedido in s.pedidos_servico():
        alvo = pedido.split(" ", 1)[-1]
        if "/pingrzq/?" not in alvo:
            continue
        consulta = urllib.parse.urlsplit(alvo).query
        for par in consulta.split("&"):
            if par.startswith("N="):
                saida.append(urllib.parse.unquote(par[2:]))
    return saida


def cenario(s):
    with s.passo("o gerenciador com o serviço substituto e os substitutos dos robôs"):
        respostas = os.path.join(s.tmp, "pingrzq.txt")
        with open(respostas, "w") as f:
            f.write("OK\n")
        s.servico_web(argumentos=["-pingrzq", respostas])
        janela, gerente = abre_gerente(s)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("ok 4\nok 4\n")
        rzq.inicia("--roteiro", roteiro)
        agora = agora_programa()
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")
        alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora))
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(f"{SERIE}#T2@C@125000@{agora:%Y%m%d}090000")
    with s.passo("desligado, o estado vai ao monitor a cada cinco segundos"):
        espera(lambda: tabelas(s), 30, "a tabela no monitor")
        primeira = tabelas(s)[0]
        assert primeira.startswith("L<table border=1><tr>@>|#00ffff\">&nbsp;Contrato&nbsp;</b></td>"), primeira
        assert "@>|#ffffff\">" + CONTRATO + "</b></td>" in primeira, primeira
    with s.passo("ligado com um robô VX 1 e um VX 2; a venda do VX 1 executada"):
        adiciona_robo(s, 0, 2)
        adiciona_robo(s, 1, 1, descidas_sinal=1)
        liga(s)
        for i in (0, 1):
            s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto="^Pronto$", tempo=30)
        sinais.escreve(sinal_venda(125437, agora_programa()))
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$", tempo=30)
        espera(lambda: tabelas(s)[-1].startswith("D<table"), 30, "o estado ligado no monitor")
        espera(lambda: "@>|#ffffff\">2</b></td>" in tabelas(s)[-1], 30, "os dois contratos vendidos no monitor")
    with s.passo("uma resposta ilegível não muda nada"):
        with open(respostas, "a") as f:
            f.write("Stats=Mabcdefgh\n")
        antes = len(tabelas(s))
        espera(lambda: len(tabelas(s)) >= antes + 2, 30, "duas respostas ilegíveis")
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$")
        s.espera_controle(nome="lblControlRobos", titulo=GERENTE, texto="^CONTROLES DE ROBÔS")
    with s.passo("ZeraVX: o robô posicionado sai, o cabeçalho mostra o zeramento"):
        with open(respostas, "a") as f:
            f.write("ZeraVX\n")
        s.espera_controle(nome="lblControlRobos", titulo=GERENTE, texto="^ZERADO VIA BRENQUIL", tempo=30)
        espera(lambda: len(ordens_vx(rzq)) == 2, 30, "a compra de saída no roteador")
        compra = ordens_vx(rzq)[1]
        assert " COMPRA " + CONTRATO + " " in compra and compra.split()[5] == "2", compra
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Fora$", tempo=30)
        dia = f"{agora_programa():%Y%m%d}"
        pasta = os.path.join(s.home, "Ordens", "Robo", dia)
        logs = [n for n in os.listdir(pasta) if n.startswith("Comando para Zerar Varelux recebido via Brenquil . ")]
        assert len(logs) == 1, os.listdir(pasta)
        guarda_captura(s, s.captura_janela(gerente, "gerente_zerado"), "gerente_monitor_zerado.png")
    with s.passo("depois do zeramento uma venda do VX 2 não manda nada"):
        antes = s.instante_mapa()
        sinais.escreve(sinal_venda(125437, agora_programa()) + f"#T2@V@125440@{agora_programa():%Y%m%d%H%M%S}")
        s.espera_mapa_apos(antes, 15)
        espera(lambda: len(tabelas(s)) >= 1, 5, "o monitor segue")
        assert len(ordens_vx(rzq)) == 2, ordens_vx(rzq)
