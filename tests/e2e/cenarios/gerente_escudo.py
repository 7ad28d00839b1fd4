"""The stop shield fires: two robots of the signal-robot manager sell the
WIN contract at 10:00 of a trading day (the program under its own clock,
the stand-in router executing every order, the feeder's quote and the
signal stream scripted by the scenario); the quote's fall puts the day's
money up past the shield's activation and the shield's level follows the
day's best; the quote's return takes the money down to the level and the
shield takes every positioned robot out. With "Enviar ordens de compra a
mercado (+30 pontos)" ticked, the buys reach the router 30 points above the
quote they leave at, on the 5-point tick, each for what its entry sold."""
import datetime
import os
import re

from gerente_e2e import (CONTRATO, GERENTE, ORDEM, RelogioFalso, abre_gerente_no_relogio, adiciona_robo, aperta,
                         contrato_no_grafico, digita, guarda_captura, item, liga, mensagem, ordens_vx, registro_cotacao,
                         status, Substituto)
from robo_e2e import Roteador

DIA = datetime.datetime(2026, 12, 15, 10, 0, 0)


def dinheiro(s, texto):
    s.espera_controle(nome="lblFinGlobal", titulo=GERENTE, texto="^R\\$ " + re.escape(texto) + "$")


def cenario(s):
    relogio = RelogioFalso(s, DIA, zona="America/Sao_Paulo")
    with s.passo("10:00: dois robôs, o escudo a R$ 50 com ordens a mercado"):
        contrato_no_grafico(s, [("202612141648", 125445, 125445, 125450, 125440),
                                ("202612141654", 125445, 125445, 125450, 125440)])
        janela, gerente = abre_gerente_no_relogio(s, relogio)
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
        cotacao(125435)
        adiciona_robo(s, 0, 2)
        adiciona_robo(s, 1, 3, descidas_sinal=1)
        aperta(s, "chkEscudo")
        digita(s, "txtEscudo", "50")
        s.espera_controle(nome="cboEscudo", titulo=GERENTE, texto="^10%$")
        aperta(s, "chkEscudoM")
        s.espera_controle(nome="chkEscudoM", titulo=GERENTE, marcado=True)
        liga(s)
        for i in range(2):
            status(s, i, "Pronto")
    with s.passo("um sinal de venda do VX 1 e do VX 2: cinco contratos vendidos"):
        t = relogio.agora()
        sinais.escreve(mensagem(item(1, "V", 125437, t), item(2, "V", 125437, t)))
        for i in range(2):
            status(s, i, "Ativo")
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^5$")
    with s.passo("a queda da cotação passa a ativação: o escudo arma em 10 % do melhor do dia"):
        # 5 contracts sold at 125435, 100 points above: 5 x 100 x R$ 0,20 =
        # R$ 100, past the R$ 50 activation; the level R$ 10.
        cotacao(125335)
        dinheiro(s, "+100")
        s.espera_controle(nome="lblEscudo", titulo=GERENTE, texto="^10$")
        s.espera_controle(nome="imgEscudo", titulo=GERENTE)
    with s.passo("o nível segue a máxima do dia"):
        # 5 x 200 x R$ 0,20 = R$ 200: the level R$ 20.
        cotacao(125235)
        dinheiro(s, "+200")
        s.espera_controle(nome="lblEscudo", titulo=GERENTE, texto="^20$")
    with s.passo("a volta da cotação leva o dinheiro ao nível: o escudo tira os dois robôs"):
        # 5 x 15 x R$ 0,20 = R$ 15, under the R$ 20 level: each robot buys
        # back at 125420 + 30 = 125450 and so loses 15 points a contract,
        # 5 x 15 x -R$ 0,20 = R$ -15.
        cotacao(125420)
        for i in range(2):
            status(s, i, "Fora")
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^0$")
        dinheiro(s, "-15")
        guarda_captura(s, s.captura_janela(gerente, "escudo_disparado"), "gerente_escudo_disparado.png")
    with s.passo("o roteador recebeu cada compra 30 pontos acima, na quantidade da venda"):
        vendas, compras = {}, {}
        for linha in ordens_vx(rzq):
            m = ORDEM.match(linha)
            assert m, linha
            lado, robo, _, _, preco, qtde = m.groups()
            assert int(preco) % 500 == 0, linha
            (vendas if lado == "V" else compras).setdefault(robo, []).append((int(preco), int(qtde)))
        assert sorted(vendas) == sorted(compras) == ["0", "1"], (vendas, compras)
        for robo, qtde in (("0", 2), ("1", 3)):
            assert vendas[robo] == [(12543500, qtde)], (robo, vendas[robo])
            assert compras[robo] == [(12545000, qtde)], (robo, compras[robo])

