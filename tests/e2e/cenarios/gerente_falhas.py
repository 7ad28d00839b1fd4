"""The signal-robot manager against troubled peers. Three robots (VX 1, VX 2,
VX 3 on WIN) take one signal message with a sell of each series; the
stand-in router takes the three orders and answers the first never (no
acknowledgement: the robot fails its entry, "Erro.V", with its error log and
one e-mail request to the sender, whose record holds no token), the second
with garbage (the order counts as resting: "Book.V", "FORÇAR") and the third
executed twice over (a duplicated answer: "Ativo", sold once). Then the
stream sends garbage and closes early: the robots keep their statuses, no
order goes out again and the window still answers."""
import os
import re

from gerente_e2e import (CONTRATO, GERENTE, SERIE, abre_gerente, adiciona_robo, agora_programa, aperta,
                         guarda_captura, liga, linhas, registro_cotacao, Substituto)
from quorvex_e2e import espera
from robo_e2e import Roteador



def cenario(s):
    with s.passo("três robôs e os substitutos: roteador calado, com lixo e em dobro"):
        janela, gerente = abre_gerente(s)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("silencio\nok lixo\nok 4 dup\n")
        rzq.inicia("--roteiro", roteiro)
        # started by the manager only, once per e-mail
        aviso = Substituto(s, "zqaviso/zqaviso.exe", "zqaviso.exe", "zqaviso.roteiro", roda=False)
        agora = agora_programa()
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")
        alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora))
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(f"{SERIE}#T4@C@125000@{agora:%Y%m%d}090000")
        adiciona_robo(s, 0, 1)
        adiciona_robo(s, 1, 2, descidas_sinal=1)
        adiciona_robo(s, 2, 3, descidas_sinal=2)
        liga(s)
        for i in (0, 1, 2):
            s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto="^Pronto$", tempo=30)
    with s.passo("um sinal de cada série: três ordens, cada uma com seu destino"):
        quando = f"{agora_programa():%Y%m%d%H%M%S}"
        sinais.escreve(f"{SERIE}#T1@V@125437@{quando}#T2@V@125440@{quando}#T3@V@125445@{quando}")
        espera(lambda: len(linhas(rzq.exe + ".ordens")) == 3, 30, "as três ordens no roteador")
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Erro.V$", tempo=30)
        s.espera_controle(nome="lStatus1", titulo=GERENTE, texto="^Book.V$", tempo=30)
        s.espera_controle(nome="lCyborg1", titulo=GERENTE, texto="^FORÇAR$")
        s.espera_controle(nome="lStatus2", titulo=GERENTE, texto="^Ativo$", tempo=30)
        s.espera_controle(nome="lvxVend3", titulo=GERENTE, texto="^3$", tempo=30)
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^3$")
        enviados = aviso.exe + ".enviados"
        espera(lambda: linhas(enviados), 30, "o pedido de e-mail do robô que falhou")
        pedido = linhas(enviados)
        assert len(pedido) == 1, pedido
        assert re.match(r"^token:([0-9a-f]{64})?,[^,]*,E,WIN" + SERIE + r",12543700,Erro\xa0no\xa0Varelux\xa0V0_",
                        pedido[0]), pedido
        dia = f"{agora_programa():%Y%m%d}"
        pasta = os.path.join(s.home, "Ordens", "Robo", dia)
        erros = [n for n in os.listdir(pasta) if n.startswith("ERRO(V0_VX1N16A0G-) Varelux . ")]
        assert len(erros) == 1, os.listdir(pasta)
        guarda_captura(s, s.captura_janela(gerente, "gerente_falhas"), "gerente_varelux_falhas.png")
    with s.passo("lixo e fim do fluxo de sinais: nada sai de novo, a janela responde"):
        # Garbage items after the contract's suffix (passed over by the
        # reader; the suffix stays, so no morning reset of the day follows).
        sinais.escreve(f"{SERIE}#\x01lixo@@#T9@X@@")
        sinais.escreve("!fecha")
        espera(lambda: sinais.p.poll() is not None, 15, "o fluxo de sinais fechado")
        antes = s.instante_mapa()
        aperta(s, "lblGMax_Click")
        s.espera_mapa_apos(antes, 15)
        for i, status in ((0, "Erro.V"), (1, "Book.V"), (2, "Ativo")):
            s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto=f"^{re.escape(status)}$")
        assert len(linhas(rzq.exe + ".ordens")) == 3, linhas(rzq.exe + ".ordens")
        assert len(linhas(aviso.exe + ".enviados")) == 1, linhas(aviso.exe + ".enviados")
