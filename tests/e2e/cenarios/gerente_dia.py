"""A trading day of the signal-robot manager in a few minutes: the program
runs on a clock of its own (libfaketime, for its processes only) from 10:00
of a trading day in São Paulo, on a machine set to Tokyo's zone, on-line
against the stand-in service, with the stand-in router executing every
order, the quote feeder and the signal stream in the program folder, all
scripted by the scenario, and the WIN contract in chart window 1, whose
live update builds the day's 6-minute bars from the service's trades (one
at each quote). Five robots on the WIN contract
(VX 1, VX 2, VX 3 and two on VX 4), the VX 2 one and a VX 4 one in stop
group A, and the stop shield; one sell signal of each series makes five
entries; the quote's fall puts the day's result up and arms the shield;
the VX 1 signal's buy takes its robot out; "SAIR" clicked on the VX 3 robot
takes it out by hand; the quote's rise reaches the VX 2 robot's stop loss,
leaving the day above the shield's level; "SAIR" on group A takes its VX 4
robot out; at 16:41 the VX 4 signal buys back at a loss, and the other VX 4
robot, held for the break-even, leaves on the day's 16:42 bar. Every exit buys back
what its entry sold, on the 5-point tick, and no robot is left positioned."""
import datetime
import os

from gerente_e2e import (CONTRATO, GERENTE, ORDEM, NegociosDoDia, RelogioFalso, abre_gerente_online_no_relogio,
                         adiciona_grupo, adiciona_robo, aperta, contrato_no_grafico, digita, guarda_captura, item, liga,
                         mensagem, ordens_vx, registro_cotacao, status, Substituto)
from robo_e2e import CPF, ROTEIRO, Roteador

DIA = datetime.datetime(2026, 12, 15, 10, 0, 0)


def cenario(s):
    # The machine's zone is Tokyo's: the robots keep the exchange's hours.
    relogio = RelogioFalso(s, DIA, zona="Asia/Tokyo")
    negocios = NegociosDoDia(s, DIA)
    with s.passo("10:00 on-line: o gerenciador com os substitutos, quatro robôs e o escudo"):
        # The contract's stored bars end on the day before; the day's come
        # from the service's trades.
        contrato_no_grafico(s, [("202612141648", 125445, 125445, 125450, 125440),
                                ("202612141654", 125445, 125445, 125450, 125440)])
        negocios.acrescenta(("1000", 125435))
        janela, gerente = abre_gerente_online_no_relogio(s, relogio, CPF, "abc123", ROTEIRO)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("ok 4\n")
        rzq.inicia("--roteiro", roteiro)
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")

        def cotacao(pontos):
            negocios.acrescenta((f"{relogio.agora():%H%M}", pontos))
            alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, pontos * 100, relogio.agora()))
            s.espera_controle(nome="lblWIN", titulo=GERENTE, texto="^" + f"{pontos:,}".replace(",", ".") + "$")
        # The quotes are read once the stream has named the contract series.
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(mensagem())
        cotacao(125435)
        # Stop group A, far from its limits: the VX 2 and VX 4 robots in it.
        adiciona_grupo(s, 0, -5000, 5000)
        adiciona_robo(s, 0, 2)
        adiciona_robo(s, 1, 3, descidas_sinal=1, grupo="A", stop_loss=50)
        adiciona_robo(s, 2, 1, descidas_sinal=2)
        adiciona_robo(s, 3, 1, descidas_sinal=3)
        adiciona_robo(s, 4, 1, descidas_sinal=3, grupo="A")
        s.espera_controle(nome="l2Nro0", titulo=GERENTE, texto="^2$")
        s.espera_controle(nome="lNome1", titulo=GERENTE, texto="^VX2P16A0G-$")
        aperta(s, "chkEscudo")
        digita(s, "txtEscudo", "10")
        s.espera_controle(nome="cboEscudo", titulo=GERENTE, texto="^10%$")
        liga(s)
        for i in range(5):
            status(s, i, "Pronto")
    with s.passo("um sinal de venda de cada série: quatro entradas executadas"):
        t = relogio.agora()
        vendas = [item(k, "V", 125437, t) for k in (1, 2, 3, 4)]
        sinais.escreve(mensagem(*vendas))
        for i in range(5):
            status(s, i, "Ativo")
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^8$")
        s.espera_controle(nome="lblPos", titulo=GERENTE, texto="^ALL-IN$")
        guarda_captura(s, s.captura_janela(gerente, "dia_posicionado"), "gerente_dia_posicionado.png")
    with s.passo("a queda da cotação põe o dia em ganho e arma o escudo"):
        # 8 contracts sold 200 points above: 8 x 200 x R$ 0,20 = R$ 320;
        # the shield's 10 % of the day's best, R$ 32.
        cotacao(125235)
        s.espera_controle(nome="lblFinGlobal", titulo=GERENTE, texto="^R\\$ \\+320$")
        s.espera_controle(nome="lblEscudo", titulo=GERENTE, texto="^32$")
        s.espera_controle(nome="imgEscudo", titulo=GERENTE)
    with s.passo("a compra do sinal do VX 1 tira o seu robô"):
        sinais.escreve(mensagem(*vendas, item(1, "C", 125235, DIA.replace(minute=6))))
        status(s, 0, "Fora")
    with s.passo("SAIR no robô do VX 3"):
        s.espera_controle(nome="lCyborg2", titulo=GERENTE, texto="^SAIR$")
        aperta(s, "lCyborg2")
        status(s, 2, "Fora")
        guarda_captura(s, s.captura_janela(gerente, "dia_saidas"), "gerente_dia_saidas.png")
    with s.passo("a alta da cotação alcança o stop loss do robô do VX 2"):
        # The signal's high 125490 reaches its sell 125437 + 50: the exit
        # buys at 125487, on the tick 125485.
        cotacao(125490)
        s.espera_controle(nome="lblSinalMax2", titulo=GERENTE, texto="^125.490$")
        status(s, 1, "Fora")
        for i in (3, 4):
            status(s, i, "Ativo")
        # 80 + 40 + 3 x 50 x -0,20 + 2 x 55 x -0,20 = R$ 68, above the
        # shield's R$ 32: nothing fires.
        s.espera_controle(nome="lblFinGlobal", titulo=GERENTE, texto="^R\\$ \\+68$")
    with s.passo("SAIR do grupo A: o seu robô do VX 4 sai"):
        s.espera_controle(nome="l2Cyborg0", titulo=GERENTE, texto="^SAIR$")
        # Group A's money: R$ -30 closed and R$ -11 open.
        s.espera_controle(nome="l2Financ0", titulo=GERENTE, texto="^R\\$ -41$")
        aperta(s, "l2Cyborg0")
        status(s, 4, "Fora")
        status(s, 3, "Ativo")
        s.espera_controle(nome="l2Cyborg0", titulo=GERENTE, texto="^\\.\\.\\.$")
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^1$")
    with s.passo("16:41: o sinal do VX 4 compra com perda; o seu robô segura até a barra das 16:42"):
        relogio.vai_para(DIA.replace(hour=16, minute=41, second=50))
        cotacao(125490)
        negocios.espera_barra("1636")
        # A buy above the signal's sell after noon: the robot holds for the
        # break-even, and once chart window 1 has the day's 16:42 bar it
        # leaves at the last price.
        sinais.escreve(mensagem(*vendas, item(1, "C", 125235, DIA.replace(minute=6)),
                                item(4, "C", 125500, relogio.agora())))
        status(s, 3, "Ativo")
    with s.passo("16:42: a barra do dia tira o robô ao último preço"):
        # Still in the 16:42 bar, and a minute past the live update's last
        # request for the day's trades, which it makes once a minute at most.
        relogio.vai_para(DIA.replace(hour=16, minute=44, second=0))
        cotacao(125490)
        negocios.espera_barra("1642")
        status(s, 3, "Fora")
        # The exit is the close's (ID4) among the robot's logs of the day.
        pasta = os.path.join(s.home, "Ordens", "Robo", f"{DIA:%Y%m%d}")
        disparos = [n for n in os.listdir(pasta) if n.startswith("Log disparo (C3_")]
        assert [n for n in disparos if " - ID4 - " in n], disparos
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^0$")
        # Closed at 125490: R$ 68 kept.
        s.espera_controle(nome="lblFinGlobal", titulo=GERENTE, texto="^R\\$ \\+68$")
        s.espera_controle(nome="lblPos", titulo=GERENTE, texto="^0 %$")
        guarda_captura(s, s.captura_janela(gerente, "dia_fechado"), "gerente_dia_fechado.png")
    with s.passo("cada saída compra o que a entrada vendeu, no tique de 5 pontos"):
        vendas_rzq, compras_rzq = {}, {}
        for linha in ordens_vx(rzq):
            m = ORDEM.match(linha)
            assert m, linha
            lado, linha_robo, _, _, preco, qtde = m.groups()
            assert int(preco) % 500 == 0, linha
            (vendas_rzq if lado == "V" else compras_rzq).setdefault(linha_robo, []).append(int(qtde))
        assert sorted(vendas_rzq) == sorted(compras_rzq), (vendas_rzq, compras_rzq)
        assert len(vendas_rzq) == 5, vendas_rzq
        for robo, q in vendas_rzq.items():
            assert len(q) == 1 and compras_rzq[robo] == q, (robo, q, compras_rzq[robo])
