"""The order details of a robot in the running program: two robots opened
from a layout file, switched on with the stand-in router, quote feeder and
signal stream in the program folder; before any order "VER" shows just
"Venda" and "Compra"; a sell signal of series 1 becomes the robot's entry
at the router, which executes it, and "VER" then shows the sale as the
router filed it: its number, "Executada", the quantities, the price and the
time; a second click closes the details. While the robots run, the layout
buttons are locked."""
from gerente_e2e import (CONTRATO, GERENTE, abre_gerente, aperta, agora_programa, guarda_captura, liga, ordens_vx,
                         registro_cotacao, sinal_venda, Substituto)
from layout_vx_e2e import aberto_com_sucesso, abre_layout_vx, grava_layout, robo, texto_layout
from quorvex_e2e import espera
from robo_e2e import Roteador
import os


def cenario(s):
    with s.passo("dois robôs de um layout e os substitutos na pasta do programa"):
        janela, gerente = abre_gerente(s)
        rzq = Roteador(s)
        roteiro = os.path.join(s.home, "rzq.roteiro")
        with open(roteiro, "w") as f:
            f.write("ok 4\n")
        rzq.inicia("--roteiro", roteiro)
        agora = agora_programa()
        alimentador = Substituto(s, "zqfeeder/zqfeeder", "zqfeeder", "zqfeeder.roteiro")
        alimentador.escreve(f"{CONTRATO} " + registro_cotacao(CONTRATO, 12543500, agora))
        sinais = Substituto(s, "zqsinais/zqsinais", "zqsinais", "zqsinais.roteiro")
        sinais.escreve(f"{CONTRATO[3:]}#T2@C@125000@{agora:%Y%m%d}090000")
        abre_layout_vx(s, grava_layout(s, "dois.vxl", texto_layout(
            {0: robo("VX 1", "VX1N16A0G-", "WINZ26", "2"), 1: robo("VX 2", "VX2N16A0G-", "WINZ26", "3")})))
        aberto_com_sucesso(s)
        s.espera_controle(nome="lNome1", titulo=GERENTE, texto="^VX2N16A0G-$")
    with s.passo("antes de qualquer ordem, VER mostra só Venda e Compra"):
        aperta(s, "lDet0")
        s.espera_controle(nome="fraDet", titulo=GERENTE)
        s.espera_controle(nome="lblVenda", titulo=GERENTE, texto="^Venda$")
        s.espera_controle(nome="lblCompra", titulo=GERENTE, texto="^Compra$")
        aperta(s, "lDet0")
        espera(lambda: not s.procura(nome="fraDet", titulo=GERENTE), 15, "os detalhes fechados")
    with s.passo("ligado, a entrada do VX 1 executada no roteador"):
        liga(s)
        for i in (0, 1):
            s.espera_controle(nome=f"lStatus{i}", titulo=GERENTE, texto="^Pronto$", tempo=30)
        # While the robots run the layout buttons are locked.
        for nome in ("cmdSalvar", "cmdAbrir", "cmdReset"):
            assert not [c for c in s.procura(nome=nome, titulo=GERENTE) if c.habilitado], nome
        sinais.escreve(sinal_venda(125437, agora_programa()))
        espera(lambda: ordens_vx(rzq), 30, "a ordem no roteador")
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^Ativo$", tempo=30)
    with s.passo("VER mostra a venda como o roteador a guardou"):
        aperta(s, "lDet0")
        s.espera_controle(nome="lblVenda", titulo=GERENTE,
                          texto=r"^Venda Nº: \d+ Tipo: Executada Qt: 2 / 2 Preço: 125\.435,00  Hora: \S+$")
        s.espera_controle(nome="lblCompra", titulo=GERENTE, texto="^Compra$")
        guarda_captura(s, s.captura_janela(gerente, "gerente_detalhes"), "gerente_detalhes.png")
        # Another row's VER only closes the details.
        aperta(s, "lDet1")
        espera(lambda: not s.procura(nome="fraDet", titulo=GERENTE), 15, "os detalhes fechados")
