"""The 16:42 close from the day's own bars: the program on-line against the
stand-in service, under its own clock from 16:30 of a trading day, with the
signal-robot manager switched on, so chart window 1 follows the WIN
contract in 6-minute bars that its live update builds from the service's
trades of that day. A VX 4 robot sells at 16:30; at 16:41 its signal buys
back at a loss and the robot holds for the break-even; once the live
update brings the 16:42 trade, the robot leaves on that bar at the last
price, buying back what it sold."""
import datetime
import os

from gerente_e2e import (CONTRATO, GERENTE, ORDEM, NegociosDoDia, RelogioFalso, abre_gerente_online_no_relogio,
                         adiciona_robo, contrato_no_grafico, item, liga, mensagem, ordens_vx, registro_cotacao, status,
                         Substituto)
from robo_e2e import CPF, ROTEIRO, Roteador

DIA = datetime.datetime(2026, 12, 15, 16, 30, 0)


def cenario(s):
    relogio = RelogioFalso(s, DIA, zona="America/Sao_Paulo")
    negocios = NegociosDoDia(s, DIA)
    with s.passo("16:30 on-line: o gerenciador com os substitutos e um robô do VX 4"):
        contrato_no_grafico(s, [("202612141648", 125445, 125445, 125450, 125440),
                                ("202612141654", 125445, 125445, 125450, 125440)])
        negocios.acrescenta(("1601", 125440), ("1607", 125440), ("1613", 125440), ("1619", 125440),
                            ("1625", 125440), ("1631", 125440))
        abre_gerente_online_no_relogio(s, relogio, CPF, "abc123", ROTEIRO)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("ok 4\n")
        rzq.inicia("--roteiro", roteiro)
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")

        def cotacao(pontos):
            alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, pontos * 100, relogio.agora()))
            s.espera_controle(nome="lblWIN", titulo=GERENTE, texto="^" + f"{pontos:,}".replace(",", ".") + "$")
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(mensagem())
        cotacao(125440)
        adiciona_robo(s, 0, 1, descidas_sinal=3)
        liga(s)
        status(s, 0, "Pronto")
        # Chart window 1 on the contract's 6-minute bars of the day.
        negocios.espera_barra("1630")
    with s.passo("16:30: o sinal do VX 4 vende"):
        sinais.escreve(mensagem(item(4, "V", 125437, relogio.agora())))
        status(s, 0, "Ativo")
    with s.passo("16:41: o sinal compra com perda; o robô segura até a barra das 16:42"):
        relogio.vai_para(DIA.replace(minute=41, second=50))
        venda = item(4, "V", 125437, DIA)
        sinais.escreve(mensagem(venda, item(4, "C", 125500, relogio.agora())))
        negocios.acrescenta(("1637", 125490), ("1641", 125490))
        cotacao(125490)
        negocios.espera_barra("1636")
        status(s, 0, "Ativo")
        # Still in the 16:42 bar, and a minute past the live update's last
        # request for the day's trades, which it makes once a minute at most.
        relogio.vai_para(DIA.replace(minute=44, second=0))
        negocios.acrescenta(("1642", 125490))
        cotacao(125495)
        negocios.espera_barra("1642")
        status(s, 0, "Fora")
    with s.passo("a saída é a do fechamento das 16:42 e compra o que a entrada vendeu, ao último preço"):
        # The exit's record among the robot's logs of the day: the close
        # (ID4), not the break-even (ID3) nor the strong rise (ID2).
        pasta = os.path.join(s.home, "Ordens", "Robo", f"{DIA:%Y%m%d}")
        disparos = sorted(n for n in os.listdir(pasta) if n.startswith("Log disparo (C0_"))
        assert [n for n in disparos if " - ID4 - " in n], disparos
        assert not [n for n in disparos if " - ID3 - " in n or " - ID2 - " in n], disparos
        ordens = [ORDEM.match(l).group(1, 5, 6) for l in ordens_vx(rzq)]
        assert ordens == [("V", "12543500", "1"), ("C", "12549500", "1")], ordens
