"""The manager's manual exits in the running program, with the stand-in
router, quote feeder and signal stream: three robots on VX 1, two of them
in stop group A; a sell signal puts all three in position. The group's
"SAIR", clicked, sends the buy orders of its two robots to the router and
writes the group-exit log, while the robot outside the group stays in
position; that robot's own "SAIR" then sends its buy order."""
import os

from gerente_e2e import (GERENTE, ORDEM, abre_gerente, adiciona_grupo, adiciona_robo, agora_programa, aperta, liga,
                         ordens_vx, sinal_venda, status, substitutos_do_gerente)
from quorvex_e2e import espera


def cenario(s):
    with s.passo("o gerenciador aberto, com os substitutos na pasta do programa"):
        janela, gerente = abre_gerente(s)
        rzq, alimentador, sinais = substitutos_do_gerente(s)
    with s.passo("o grupo A e três robôs do VX 1, dois deles no grupo"):
        adiciona_grupo(s, 0, -50000, 50000)
        adiciona_robo(s, 0, 2, grupo="A")
        adiciona_robo(s, 1, 3, grupo="A")
        adiciona_robo(s, 2, 1)
        s.espera_controle(nome="l2Nro0", titulo=GERENTE, texto="^2$")
    with s.passo("ligado, um sinal de venda põe os três em posição"):
        liga(s)
        for i in range(3):
            status(s, i, "Pronto")
        sinais.escreve(sinal_venda(125437, agora_programa()))
        espera(lambda: len(ordens_vx(rzq)) == 3, 30, "as três vendas no roteador")
        for i in range(3):
            status(s, i, "Ativo")
        s.espera_controle(nome="l2Cyborg0", titulo=GERENTE, texto="^SAIR$", tempo=30)
    with s.passo("o SAIR do grupo manda as compras dos seus dois robôs"):
        aperta(s, "l2Cyborg0")
        espera(lambda: len(ordens_vx(rzq)) == 5, 30, "as compras do grupo no roteador")
        compras = sorted(m.group(2) for m in (ORDEM.match(o) for o in ordens_vx(rzq)) if m and m.group(4) == "COMPRA")
        assert compras == ["0", "1"], ordens_vx(rzq)
        status(s, 2, "Ativo")
        dia = os.path.join(s.home, "Ordens", "Robo", agora_programa().strftime("%Y%m%d"))
        espera(lambda: [n for n in os.listdir(dia) if n.startswith("Saída de Stop Financeiro A - Varelux . ")], 15,
               "o log da saída do grupo")
    with s.passo("o SAIR do robô fora do grupo manda a sua compra"):
        s.espera_controle(nome="lCyborg2", titulo=GERENTE, texto="^SAIR$")
        aperta(s, "lCyborg2")
        espera(lambda: len(ordens_vx(rzq)) == 6, 30, "a compra do robô no roteador")
        ultima = ORDEM.match(ordens_vx(rzq)[-1])
        assert ultima and ultima.group(1, 2, 4) == ("C", "2", "COMPRA"), ordens_vx(rzq)
        espera(lambda: [n for n in os.listdir(dia) if n.startswith("Executado botão SAIR no Robô 2 - ")], 15,
               "o log do comando do robô")
