"""The robot and stop-group panels of the signal-robot manager, driven from
the keyboard and the mouse in the running program: a stop group set up
through its panel ("Abrir", the stop loss and stop gain in reais,
"Incluir"), a robot set up through its panel (the signal, the quantity, the
contract, the custom stops, the adjustments, the exit timer and the group)
whose code name, contract quantity and group show in the tables; a field
check that refuses an exit adjustment beyond the bound; the panel opened
again shows what was stored, "Cancelar" keeps it and "Apagar" takes the
robot out of the table; with more robots than the list shows, its bar
moves the list by one row a step."""
from gerente_e2e import GERENTE, abre_gerente, adiciona_grupo, aperta, digita, digita_lista, guarda_captura
from quorvex_e2e import espera


def cenario(s):
    with s.passo("o gerenciador aberto pelo menu"):
        janela, gerente = abre_gerente(s)
        s.espera_controle(nome="lblON", titulo=GERENTE, texto="^VX DESLIGADO$")
    with s.passo("um grupo de stop configurado pelo seu painel"):
        adiciona_grupo(s, 0, -1500, 2500)
        s.espera_controle(nome="l2Loss0", titulo=GERENTE, texto="^-1500$")
    with s.passo("um robô configurado pelo seu painel"):
        aperta(s, "cmdNRobo")
        s.espera_controle(nome="lAtQt0", titulo=GERENTE, texto="^1$")
        aperta(s, "lConfig0")
        s.espera_controle(nome="fraConfig1", titulo=GERENTE)
        s.espera_foco(nome="cboEstudo")
        s.tecla("Home", "Down")
        s.espera_controle(nome="cboEstudo", titulo=GERENTE, texto="^VX 2$")
        s.tecla("Tab")
        s.espera_foco(nome="txtQtde")
        s.tecla("ctrl+a")
        s.digita("5")
        s.tecla("Tab")
        s.espera_foco(nome="cboContrato")
        s.tecla("Home", "Down")
        s.espera_controle(nome="cboContrato", titulo=GERENTE, texto="^IND$")
        s.clica(nome="optConfig1", titulo=GERENTE)
        s.espera_controle(nome="cboSG1", titulo=GERENTE, texto="^Nenhum$")
        digita_lista(s, "cboSG1", "350")
        digita_lista(s, "cboSL1", "600")
        digita_lista(s, "cboSGf", "165")
        digita(s, "txtPontos", "10")
        # Beyond twice AjusteMax (50) the exit adjustment is brought to 100.
        digita_lista(s, "txtPontosSaida", "105")
        s.clica(nome="txtLimiteMax", titulo=GERENTE)
        s.espera_janela("^Valor Inválido$", 15)
        s.responde_caixa("^OK$", "^Valor Inválido$")
        s.espera_controle(nome="txtPontosSaida", titulo=GERENTE, texto="^100$")
        s.clica(nome="cboTimer", titulo=GERENTE)
        s.tecla("Down", "Down", "Return")
        s.espera_controle(nome="cboTimer", titulo=GERENTE, texto="^2 min$")
        digita(s, "txtPontosTimer", "10")
        s.clica(nome="cboSF", titulo=GERENTE)
        s.tecla("Down", "Return")
        s.espera_controle(nome="cboSF", titulo=GERENTE, texto="^A$")
        # The hover help of the last field typed goes after its 5 s.
        espera(lambda: not s.procura(nome="lblAjuda1", titulo=GERENTE), 15, "a ajuda escondida")
        guarda_captura(s, s.captura_janela(gerente, "painel_robo"), "gerente_painel_robo.png")
        aperta(s, "cmdOK1")
        espera(lambda: not s.procura(nome="fraConfig1", titulo=GERENTE), 15, "o painel do robô fechado")
        s.espera_controle(nome="lNome0", titulo=GERENTE, texto="^VX2P16A10F165$")
        s.espera_controle(nome="lAtQt0", titulo=GERENTE, texto="^I5$")
        s.espera_controle(nome="l2N0", titulo=GERENTE, texto="^A$")
        s.espera_controle(nome="l2Nro0", titulo=GERENTE, texto="^1$")
        s.espera_controle(nome="lblIndQtde", titulo=GERENTE, texto="^5$")
        s.espera_controle(nome="lvxQt2", titulo=GERENTE, texto="^5$")
    with s.passo("reaberto, o painel mostra o guardado; Cancelar mantém, Apagar tira o robô"):
        aperta(s, "lConfig0")
        s.espera_controle(nome="txtNome", titulo=GERENTE, texto="^VX2P16A10F165$")
        s.espera_controle(nome="cboSL1", titulo=GERENTE, texto="^600$")
        s.espera_controle(nome="cboTimer", titulo=GERENTE, texto="^2 min$")
        s.espera_controle(nome="txtPontosSaida", titulo=GERENTE, texto="^100$")
        aperta(s, "cmdCancel1")
        # The window lays its controls out again without the panel.
        espera(lambda: not s.procura(nome="fraConfig1", titulo=GERENTE), 15, "o painel do robô fechado")
        s.espera_controle(nome="lNome0", titulo=GERENTE, texto="^VX2P16A10F165$")
        aperta(s, "l2Config0")
        s.espera_controle(nome="lblConfig2", titulo=GERENTE, texto="^Config Stop Financeiro - A$")
        s.espera_controle(nome="txtSG", titulo=GERENTE, texto="^2500$")
        guarda_captura(s, s.captura_janela(gerente, "painel_grupo"), "gerente_painel_grupo.png")
        aperta(s, "cmdCancel2")
        espera(lambda: not s.procura(nome="fraConfig2", titulo=GERENTE), 15, "o painel do grupo fechado")
        aperta(s, "lConfig0")
        s.espera_controle(nome="fraConfig1", titulo=GERENTE)
        aperta(s, "cmdApaga1")
        espera(lambda: not s.procura(nome="lAtQt0", titulo=GERENTE), 15, "o robô fora da tabela")
        s.espera_controle(nome="lblIndQtde", titulo=GERENTE, texto="^0$")
    with s.passo("com mais robôs do que a lista mostra, a barra anda uma linha por passo"):
        for n in range(30):
            aperta(s, "cmdNRobo")
        s.espera_controle(nome="lAtQt29", titulo=GERENTE, texto="^30$")
        barra = s.espera_controle(nome="VScroll1", titulo=GERENTE)
        topo = s.espera_controle(nome="lAtQt0", titulo=GERENTE).y
        s.clica(barra)
        s.espera_foco(nome="VScroll1")
        s.tecla("Home", "Down", "Down", "Down")
        # Row 3 takes row 0's place at the top of the list.
        espera(lambda: s.procura(nome="lAtQt3", titulo=GERENTE)[0].y == topo, 15, "a linha 4 no topo da lista")
        s.tecla("Home")
        espera(lambda: s.procura(nome="lAtQt0", titulo=GERENTE)[0].y == topo, 15, "a lista de volta ao topo")
