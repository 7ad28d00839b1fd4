"""The robot manager's layout files in the running program: a file made by
hand in the format opens and fills the tables (robots off, the contract
series left out); "Salvar Layout" writes the set-up to a file of the same
format; the set-up changed and the saved file opened again brings it back;
a damaged file is refused with a message naming its first bad spot and the
set-up stays; "Zerar Layout" empties the tables."""
import os

from gerente_e2e import GERENTE, abre_gerente, aperta, guarda_captura
from layout_vx_e2e import (aberto_com_sucesso, abre_layout_vx, grava_layout, le_layout, robo, salva_layout_vx,
                           texto_layout)


def mostra_os_dois(s):
    s.espera_controle(nome="lNome0", titulo=GERENTE, texto="^VX1N16A0G-$")
    s.espera_controle(nome="lNome2", titulo=GERENTE, texto="^VXLN16A0G-$")
    s.espera_controle(nome="lAtQt2", titulo=GERENTE, texto="^I10$")
    s.espera_controle(nome="l2N0", titulo=GERENTE, texto="^A$")
    s.espera_controle(nome="lblWinQtde", titulo=GERENTE, texto="^2$")
    s.espera_controle(nome="lblIndQtde", titulo=GERENTE, texto="^10$")
    s.espera_controle(nome="l2Gain0", titulo=GERENTE, texto="^2000$")


def cenario(s):
    with s.passo("o gerenciador aberto e um layout feito à mão no formato"):
        janela, gerente = abre_gerente(s)
        feito = grava_layout(s, "dois.vxl", texto_layout(
            {0: robo("VX 1", "VX1N16A0G-", "WINZ26", "2", "A"), 2: robo("VX Light", "VXLN16A0G-", "INDZ26", "10")},
            grupos={0: ("-1500", "2000")}, janela={"optStats": "2"}))
    with s.passo("Abrir Layout: os robôs na tabela, desligados"):
        abre_layout_vx(s, feito)
        aberto_com_sucesso(s)
        mostra_os_dois(s)
        s.espera_controle(nome="lStatus0", titulo=GERENTE, texto="^OFF$")
        assert not s.procura(nome="lAtQt1", titulo=GERENTE)
        s.espera_controle(nome="optStats2", titulo=GERENTE, marcado=True)
        s.espera_controle(nome="lblON", titulo=GERENTE, texto="^VX DESLIGADO$")
    with s.passo("Salvar Layout: o arquivo no formato, com o contrato sem a série"):
        salvo = os.path.join(s.home, "Arquivos", "Layout", "salvo")
        salva_layout_vx(s, salvo)
        tokens, quantos = le_layout(salvo + ".vxl")
        assert quantos == 1328, quantos
        assert tokens["lAtQt(0).Visible"] == "True" and tokens["lAtQt(1).Visible"] == "False", tokens
        assert tokens["rNome(2)"] == "VXLN16A0G-" and tokens["rPapel(2)"] == "IND", tokens["rPapel(2)"]
        assert tokens["optStats"] == "2" and tokens["l2Nome(0).Visible"] == "True", tokens["optStats"]
    with s.passo("mudado e aberto de novo: o set-up volta"):
        aperta(s, "cmdNRobo")
        s.espera_controle(nome="lAtQt1", titulo=GERENTE, texto="^2$")
        aperta(s, "optStats0")
        s.espera_controle(nome="optStats0", titulo=GERENTE, marcado=True)
        abre_layout_vx(s, salvo + ".vxl")
        aberto_com_sucesso(s)
        mostra_os_dois(s)
        s.espera_controle(nome="optStats2", titulo=GERENTE, marcado=True)
        assert not s.procura(nome="lAtQt1", titulo=GERENTE)
    with s.passo("um arquivo danificado é recusado no seu primeiro ponto ruim, o set-up fica"):
        texto = texto_layout({0: robo("VX 1", "VX1N16A0G-/../../x", "WINZ26", "2")})
        ruim = grava_layout(s, "danificado.vxl", texto)
        abre_layout_vx(s, ruim)
        caixa = s.espera_janela("^Erro$", 20)
        s.espera_controle(titulo="^Erro$", texto="O Layout Varelux não foi aberto.")
        s.espera_controle(titulo="^Erro$", texto=r"campo 3 \(lNome\(0\)=VX1N16A0G-/\.\./\.\./x\): nome de robô inválido")
        guarda_captura(s, s.captura_janela(caixa, "gerente_layout_recusado"), "gerente_layout_recusado.png")
        s.responde_caixa("^OK$", "^Erro$")
        mostra_os_dois(s)
        cortado = grava_layout(s, "cortado.vxl", "#bruto#" + open(salvo + ".vxl").read()[:3000])
        abre_layout_vx(s, cortado)
        s.espera_janela("^Erro$", 20)
        s.espera_controle(titulo="^Erro$", texto="truncado")
        s.responde_caixa("^OK$", "^Erro$")
        mostra_os_dois(s)
    with s.passo("Zerar Layout esvazia as tabelas"):
        aperta(s, "cmdReset")
        s.espera_controle(nome="lblWinQtde", titulo=GERENTE, texto="^0$")
        assert not s.procura(nome="lAtQt0", titulo=GERENTE)
        assert not s.procura(nome="l2Nome0", titulo=GERENTE)
        s.espera_controle(nome="lblGMax", titulo=GERENTE, texto="^GAIN Máx. Proj.: Não Disp.$")
        s.espera_controle(nome="optStats0", titulo=GERENTE, marcado=True)
