"""The signal-robot manager in the running program: opened from the main
menu, two robots added and set up from the keyboard (VX 1 and VX 2 on the
WIN contract), switched on with the stand-in router, quote feeder and signal
stream in the program folder. A sell signal of series 1 becomes one sell
order at the router, priced on the 5-point tick; the router's execution
comes back and the robot shows "Ativo", its exit command and its contract's
sold quantity, while the VX 2 robot waits "Pronto". A second message of the
same signal sends nothing more; closed by its title bar's X, the manager
gives the chart back, unlocked and shown. Before that, the stop shield's controls show
with its box ticked, the Stats rule is chosen, the financial-stop section is
raised and lowered, and a help button and the two links beside the Stats
rule open their pages of the service site (through a stand-in of the
desktop's opener)."""
import os
import re

from gerente_e2e import (GERENTE, abre_gerente, adiciona_robo, aperta, agora_programa, guarda_captura, liga, ordens_vx,
                         sinal_venda, substitutos_do_gerente)
from quorvex_e2e import espera
from robo_e2e import ok



def cenario(s):
    # Whatever the program opens is only noted, never launched.
    abertos = os.path.join(s.tmp, "abertos.txt")
    abridor = os.path.join(s.tmp, "abridor.sh")
    with open(abridor, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{abertos}'\n")
    os.chmod(abridor, 0o755)
    ambiente = s.ambiente
    s.ambiente = lambda: {**ambiente(), "QUORVEX_XDG_OPEN": abridor}
    with s.passo("o gerenciador aberto pelo menu, com os substitutos na pasta do programa"):
        janela, gerente = abre_gerente(s)
        rzq, alimentador, sinais = substitutos_do_gerente(s)
        s.espera_controle(nome="lblON", titulo=GERENTE, texto="^VX DESLIGADO$")
        s.espera_controle(nome="lblGMax", titulo=GERENTE, texto="^GAIN Máx. Proj.: Não Disp.$")
    with s.passo("o escudo mostra seus controles, a regra do Stats, a seção de stops e a ajuda dos robôs"):
        assert not s.procura(nome="cboEscudo", titulo=GERENTE)
        aperta(s, "chkEscudo")
        s.espera_controle(nome="cboEscudo", titulo=GERENTE, texto="^10%$")
        aperta(s, "chkEscudoM")
        s.espera_controle(nome="chkEscudoM", titulo=GERENTE, marcado=True)
        guarda_captura(s, s.captura_janela(gerente, "gerente_escudo"), "gerente_varelux_escudo.png")
        aperta(s, "chkEscudo")
        espera(lambda: not s.procura(nome="chkEscudoM", titulo=GERENTE), 15, "os controles do escudo escondidos")
        aperta(s, "optStats1")
        s.espera_controle(nome="optStats1", titulo=GERENTE, marcado=True)
        aperta(s, "optStats0")
        s.espera_controle(nome="optStats0", titulo=GERENTE, marcado=True)
        aperta(s, "cmdVX0")
        s.espera_controle(nome="cmdVX1", titulo=GERENTE)
        aperta(s, "cmdVX1")
        s.espera_controle(nome="cmdVX0", titulo=GERENTE)
        aperta(s, "cmdAjuda2")
        espera(lambda: os.path.exists(abertos) and open(abertos).read().split("\n")[0].endswith(
            "/ajuda/ajuda.asp?id=69"), 20, "a página de ajuda aberta")
        # The two links beside the Stats rule: the instructions and the
        # signal product's page.
        aperta(s, "lblInt")
        espera(lambda: open(abertos).read().split("\n")[1].endswith("/ajuda/ajuda.asp?id=68"),
               20, "as instruções abertas")
        s.espera_controle(nome="lblVX", titulo=GERENTE, texto="^www.quorvex.com.br/borvel/\\?Page=Varelux$")
        aperta(s, "lblVX")
        espera(lambda: open(abertos).read().split("\n")[2].endswith("/borvel/?Page=Varelux"),
               20, "a página do sinal aberta")
    with s.passo("dois robôs: VX 1 e VX 2 no WIN"):
        adiciona_robo(s, 0, 2)
        adiciona_robo(s, 1, 3, descidas_sinal=1)
        s.espera_controle(nome="lNome0", titulo=GERENTE, texto="^VX1N16A0G-$")
        s.espera_controle(nome="lNome1", titulo=GERENTE, texto="^VX2N16A0G-$")
        s.espera_controle(nome="lblWinQtde", titulo=GERENTE, texto="^5$")
        s.espera_controle(nome="lblWinRobos", titulo=GERENTE, texto="^2$")
        guarda_captura(s, s.captura_janela(gerente, "gerente_dois_robos"), "gerente_varelux_robos.png")
    with s.passo("ligado: os robôs ficam prontos"):
        liga(s)
        for i in (0, 1):
            s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto="^Pronto$", tempo=30)
        assert ordens_vx(rzq) == [], ordens_vx(rzq)
    with s.passo("um sinal de venda do VX 1 vira uma ordem de venda no roteador"):
        # 125437 on the tick is 125435: the order's price 12543500 hundredths.
        sinais.escreve(sinal_venda(125437, agora_programa()))
        espera(lambda: ordens_vx(rzq), 30, "a ordem no roteador")
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$", tempo=30)
        s.espera_controle(nome="lCyborg0", titulo=GERENTE, texto="^SAIR$")
        s.espera_controle(nome="lblWinVend", titulo=GERENTE, texto="^2$", tempo=30)
        s.espera_controle(nome="lStatus1", titulo=GERENTE, texto="^Pronto$")
        ordens = ordens_vx(rzq)
        assert len(ordens) == 1, ordens
        assert re.match(r"^V0_VX1N16A0G- 700001 VENDA WINZ26 12543500 2 0V#VX1N16A0G--0@\d\d/\d\d/\d{4}$",
                        ordens[0]), ordens
        guarda_captura(s, s.captura_janela(gerente, "gerente_ativo"), "gerente_varelux_ativo.png")
    with s.passo("o mesmo sinal outra vez não manda nada"):
        antes = s.instante_mapa()
        sinais.escreve(sinal_venda(125437, agora_programa()))
        s.espera_mapa_apos(antes, 15)
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$")
        assert len(ordens_vx(rzq)) == 1, ordens_vx(rzq)
    with s.passo("fechado pelo X: o gráfico volta ao usuário, destravado"):
        tickers = s.procura(nome="txtTicker")
        assert tickers and not [c for c in tickers if c.habilitado], "os robôs seguram o gráfico"
        s.fecha_pelo_x(gerente)
        ok(s, "Desligar Varelux\\?", None, botao="^(&)?Sim$")
        s.espera_sem_janela(GERENTE, 20)
        espera(lambda: [c for c in s.procura(nome="txtTicker", na_tela=True) if c.habilitado], 20,
               "o ticker do gráfico habilitado e à vista")
