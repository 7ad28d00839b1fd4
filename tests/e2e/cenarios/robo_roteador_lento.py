"""ON - LINE: the stand-in router (rzq.exe) answers the robot's order later
than the program waits. While the order waits for its acknowledgement the
chart takes the user's clicks; past the wait the user is told that the
order was not confirmed and will not be sent again, and the router has
received it once."""
from quorvex_e2e import espera
from robo_e2e import Negocios, Roteador, ROTEIRO, CPF, grafico_online, liga_robo, sinal_de_compra

NAO_CONFIRMADA = "^Ordem não confirmada$"


def cenario(s):
    with s.passo("on-line, o robô ligado; o roteador volta respondendo 8 s depois"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        janela, dia, nivel, barras = grafico_online(s, base)
        rzq = Roteador(s)
        rzq.inicia()
        liga_robo(s, janela)
        rzq.para()
        rzq.inicia("--atraso", "8000")
    with s.passo("o sinal de compra: a ordem chega ao roteador e o gráfico segue atendendo"):
        sinal_de_compra(s, Negocios(s, dia, nivel), barras)
        espera(rzq.ordens, 60, "a ordem no roteador")
        s.clica(nome="chkLog2")
        s.espera_controle(nome="chkLog2", marcado=True, tempo=4)
        assert not s.janelas(NAO_CONFIRMADA), "o aviso antes do fim da espera"
    with s.passo("passada a espera: Ordem não confirmada, e nada mandado de novo"):
        s.espera_janela(NAO_CONFIRMADA, 20)
        s.espera_controle(titulo=NAO_CONFIRMADA, texto="NÃO SERÁ ENVIADA de novo")
        s.captura("robo_roteador_lento")
        s.responde_caixa("^OK$", NAO_CONFIRMADA)
        # The late acknowledgement comes; still one order.
        espera(lambda: s.config(rzq.ordens()[0].split("Auto: ")[1].split("Nome:")[0], "Status",
                                aplicacao="GetExecStatus") == "4", 20, "a execução tardia")
        assert len(rzq.ordens()) == 1, rzq.ordens()
