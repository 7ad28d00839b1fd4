"""A symbol the local databases lack, typed ON - LINE: the chart window
asks the stand-in's history page through "Consultando Ativo...", stores
its daily rows in the symbol's database with the service's description,
and charts it; its busy window's "Cancelar" stops a slow reply, and the
chart's next try brings it. A symbol the service does not know, with the outside
provider's terms not accepted, leaves the chart on its symbol and has the
terms offered: NÃO sends nothing; SIM, confirmed, records the acceptance
with the service, and the next try charts the outside provider's history."""
import os

from quorvex_e2e import abre_simbolo, digita_login, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
/zqbrowser2.asp 200 0
/zqbrowser.asp 200 OK
"""
TERMO = "^Termo de Adesão ao ZQ Browser$"


def cenario(s):
    with s.passo("entrar ON - LINE"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        # The outside price provider is the stand-in too.
        s.grava_config("Servidores", "SiteInternacional", base)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        assert not os.path.exists(os.path.join(s.home, "dados", "NOVO3.dat"))
    with s.passo("NOVO3 digitado: o histórico vem do serviço"):
        abre_simbolo(s, janela, "NOVO3")
        espera(lambda: any("libera.asp?P=NOVO3" in p for p in s.pedidos_servico()), 30, "os eventos do ativo")
        linhas = s.consulta(os.path.join("dados", "NOVO3.dat"), "SELECT COUNT(*) FROM tblCot WHERE Papel = 'NOVO3'")
        assert linhas[0][0] == 120, linhas
        s.espera_janela(r"^NOVO3 \(D\) - NOVO3 ON EJ", 30)
        pedidos = [p for p in s.pedidos_servico() if "cativoV6.asp" in p]
        assert pedidos and "Ativo=NOVO3" in pedidos[0] and "&UC=0&P=0&M=" in pedidos[0], pedidos
        s.captura_janela(janela, "historico_online")
    with s.passo("Consultando Ativo... cancelado: a nova tentativa traz o histórico"):
        abre_simbolo(s, janela, "LENTO3")
        busy = s.espera_janela("^Consultando Ativo...$", 15)
        s.captura_janela(busy, "consultando_ativo")
        s.clica(nome="cmdCancel", titulo="^Consultando Ativo...$")
        # The chart tries again 3 s later; the second reply is charted.
        espera(lambda: sum("Ativo=LENTO3" in p for p in s.pedidos_servico()) >= 2, 20, "a segunda tentativa")
        s.espera_janela(r"^LENTO3 \(D\) - LENTO3 ON EJ", 30)
        linhas = s.consulta(os.path.join("dados", "LENTO3.dat"), "SELECT COUNT(*) FROM tblCot WHERE Papel = 'LENTO3'")
        assert linhas[0][0] == 120, linhas
    with s.passo("um símbolo que o serviço não conhece fica sem gráfico"):
        abre_simbolo(s, janela, "XPTO9")
        espera(lambda: any("Ativo=XPTO9" in p for p in s.pedidos_servico()), 30, "o pedido do histórico")
        s.espera_controle(nome="txtTicker", texto="^LENTO3$", tempo=30)
        assert s.janelas(r"^LENTO3 \(D\)"), s.titulos()
        # The service does not know it: asked once, not again.
        assert sum("Ativo=XPTO9" in p for p in s.pedidos_servico()) == 1, s.pedidos_servico()
        # The outside provider's terms are not accepted: nothing asked of it;
        # the terms are offered, and NÃO sends nothing.
        assert not any("/finance/" in p for p in s.pedidos_servico()), s.pedidos_servico()
        termo = s.espera_janela(TERMO, 20)
        s.captura_janela(termo, "termo_internacional")
        s.clica(nome="cmdNao", titulo=TERMO)
        s.espera_sem_janela(TERMO)
        assert not any("/zqbrowser.asp" in p for p in s.pedidos_servico()), s.pedidos_servico()
    with s.passo("os termos aceitos: o histórico do provedor de fora"):
        abre_simbolo(s, janela, "ACME")
        s.espera_janela(TERMO, 30)
        s.clica(nome="cmdSim", titulo=TERMO)
        s.espera_janela("^Termo ZQ Browser$", 15)
        s.responde_caixa("^Sim$", titulo="^Termo ZQ Browser$")
        s.espera_janela("^Termo Aceito$", 15)
        s.espera_controle(texto="ZQ Browser liberado com sucesso.", titulo="^Termo Aceito$")
        s.responde_caixa("^OK$", titulo="^Termo Aceito$")
        s.espera_sem_janela(TERMO)
        assert sum("/zqbrowser.asp?T=" in p for p in s.pedidos_servico()) == 1, s.pedidos_servico()
        abre_simbolo(s, janela, "ACME")
        espera(lambda: any("/finance/historical" in p and "q=ACME" in p for p in s.pedidos_servico()), 30,
               "o pedido ao provedor de fora")
        s.espera_janela(r"^ACME \(D\) - Acme Corp", 30)
