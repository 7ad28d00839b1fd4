"""The signal-robot manager across a crash: a robot's entry executed, the
program killed (kill -9) and started again the same day, the manager opened
and the same robot set up and switched on again. The signal is still there,
but the robot, knowing from its stored day that it entered today, looks up
that entry instead of sending a second one: the router took one order in
all. Chart window 1's start empties the router's acknowledgements; the
robot follows its entry by the order number kept with its day, so it is
"Ativo" again, and no error e-mail is asked for."""
import os
import re
import signal

from gerente_e2e import (CONTRATO, GERENTE, SERIE, abre_gerente, adiciona_robo, agora_programa, liga, linhas,
                         ordens_vx, registro_cotacao, sinal_venda, Substituto)
from quorvex_e2e import espera
from robo_e2e import Roteador



def graficos(s):
    """The program's own processes (not the stand-ins beside it)."""
    achados = []
    for pid in s.processos_do_programa():
        try:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip().startswith("borvel"):
                    achados.append(pid)
        except OSError:
            pass
    return achados


def cenario(s):
    with s.passo("um robô do VX 1 entra: uma ordem executada"):
        janela, gerente = abre_gerente(s)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("ok 4\n")
        rzq.inicia("--roteiro", roteiro)
        # started by the manager only, once per e-mail
        aviso = Substituto(s, "zqaviso/zqaviso.exe", "zqaviso.exe", "zqaviso.roteiro", roda=False)
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")
        alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora_programa()))
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(f"{SERIE}#T2@C@125000@{agora_programa():%Y%m%d}090000")
        adiciona_robo(s, 0, 4)
        liga(s)
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Pronto$", tempo=30)
        sinais.escreve(sinal_venda(125437, agora_programa()))
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$", tempo=30)
        assert len(ordens_vx(rzq)) == 1, ordens_vx(rzq)
    with s.passo("kill -9 no programa"):
        for pid in graficos(s):
            os.kill(pid, signal.SIGKILL)
        espera(lambda: not graficos(s), 15, "o programa morto")
    with s.passo("de novo no mesmo dia: o mesmo robô segue a entrada do dia"):
        janela, gerente = abre_gerente(s)
        # The new start clears the live records: the feeder sends again.
        alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora_programa()))
        adiciona_robo(s, 0, 4)
        liga(s)
        # The stream repeats today's sell: a robot without its day would
        # take it for a new entry.
        sinais.escreve(sinal_venda(125437, agora_programa()))
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$", tempo=30)
        antes = s.instante_mapa()
        s.espera_mapa_apos(antes, 15)
        assert len(ordens_vx(rzq)) == 1, ordens_vx(rzq)
        assert not linhas(aviso.exe + ".enviados"), linhas(aviso.exe + ".enviados")
        assert re.match(r"^V0_VX1N16A0G- 700001 VENDA WINZ26 12543500 4 ", ordens_vx(rzq)[0]), ordens_vx(rzq)
        s.captura_janela(gerente, "gerente_reinicio")
