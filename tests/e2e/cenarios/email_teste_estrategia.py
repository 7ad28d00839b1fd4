"""The strategy window's test mail through a stand-in of the outside sender
(zqaviso.exe in the program folder, recording the arguments it got): with
"Alarme && Robô" and "Enviar E-mail de Alerta" ticked and a buy address typed,
"Testar" starts the sender with a one-time key alone on its command line and
the line the key stands for (token, address, "TC", the symbol, "TESTE", the
text) in the settings store; "E-mail enviado com sucesso." follows."""
import os
import shutil
import stat

from quorvex_e2e import abre_offline, escolhe_menu, espera

TITULO = "^Aplicar Estratégia / Robô$"

REMETENTE = """#!/usr/bin/env python3
import os, sys
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "enviado.txt"), "w") as f:
    f.write("\\n".join(sys.argv[1:]))
"""


def marca(s, nome):
    c = espera(lambda: [c for c in s.procura(nome=nome, titulo=TITULO, no_lugar=True) if c.habilitado], 15,
               f"{nome} habilitado")[0]
    s.aponta(c.x + 8, c.y + c.altura // 2)
    s.xdotool("click", 1)


def fecha(s, titulo):
    s.espera_janela(f"^{titulo}$", 15)
    s.clica(texto="^OK$", classe="QPushButton", titulo=f"^{titulo}$")
    s.espera_sem_janela(f"^{titulo}$")


def cenario(s):
    with s.passo("o remetente substituto na pasta do programa"):
        s.prepara_pasta()
        caminho = os.path.join(s.home, "zqaviso.exe")
        with open(caminho, "w") as f:
            f.write(REMETENTE)
        os.chmod(caminho, os.stat(caminho).st_mode | stat.S_IXUSR)
    with s.passo("a janela de estratégia, página Alarme && Robô"):
        janela = abre_offline(s, pelo_comando=False)
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        fecha(s, "Advertência")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm2", titulo=TITULO)
        marca(s, "chkAlarme")
        s.espera_controle(nome="chkAlarme", marcado=True)
        marca(s, "chkEmail")
        s.espera_controle(nome="chkEmail", marcado=True)
        s.clica(nome="txtCEmail", titulo=TITULO)
        s.espera_foco(nome="txtCEmail")
        s.tecla("ctrl+a")
        s.digita("Ana@Corretora.com.br")
        s.tecla("Tab")
        s.espera_controle(nome="txtCEmail", texto="^ana@corretora.com.br$")
        ids = [c.janela for c in s.procura(titulo=TITULO)]
        png = s.captura_janela(int(ids[0]), "alarme_robo")
        capturas = os.path.join(s.fonte, "docs", "capturas")
        if os.path.isdir(capturas):
            shutil.copy(png, os.path.join(capturas, "estrategia_alarme_robo.png"))
    with s.passo("Testar: o remetente recebe só a chave"):
        s.clica(nome="cmdCEmailTeste", titulo=TITULO)
        s.espera_controle(titulo="^Sucesso$", texto="^E-mail enviado com sucesso. Verifique sua caixa de entrada.$")
        fecha(s, "Sucesso")
        enviado = os.path.join(s.home, "enviado.txt")
        espera(lambda: os.path.exists(enviado) and open(enviado).read(), 15, "o remetente chamado")
        argumentos = open(enviado).read().split("\n")
        assert len(argumentos) == 1, argumentos
        linha = s.config("Entrega", argumentos[0])
        assert linha and ",ana@corretora.com.br,TC,IBOV,TESTE," in linha, linha
        assert argumentos[0] not in ("", linha.split(",")[0]), "the token on the command line"
