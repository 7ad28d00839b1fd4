"""The strategy window's alert mail through the user's mail server (a
stand-in mail server on a port the system gives): on "Alarme && Robô",
"Servidor de E-mail..." opens the server's dialog, which keeps the server,
port and sender; with "Enviar E-mail de Alerta" ticked and a buy address
typed, "Testar" sends the test mail, which the server receives, and
"E-mail enviado com sucesso." follows. A login with a password is kept in
the settings but never shown again; against a server without TLS the login
is refused and the test mail says why."""
import os
import shutil

from estrategia_e2e import TITULO, marca
from quorvex_e2e import abre_offline, escolhe_menu, espera
from smtp_e2e import servidor_smtp

SERVIDOR = "^Servidor de E-mail$"


def fecha(s, titulo):
    s.espera_janela(f"^{titulo}$", 30)
    s.responde_caixa("^OK$", f"^{titulo}$")


def digita(s, nome, texto, titulo):
    s.clica(nome=nome, titulo=titulo)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    if texto:
        s.digita(texto)
    else:
        s.tecla("BackSpace")


def cenario(s):
    p, log, saida, porta = servidor_smtp(s)
    try:
        corpo(s, saida, porta)
    finally:
        p.terminate()
        p.wait(10)
        log.close()


def corpo(s, saida, porta):
    with s.passo("a janela de estratégia, página Alarme && Robô"):
        s.prepara_pasta()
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
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_alarme_robo.png"))
    with s.passo("Servidor de E-mail: servidor, porta e remetente"):
        s.clica(nome="cmdEmailServidor", titulo=TITULO)
        s.espera_janela(SERVIDOR, 15)
        digita(s, "txtServidor", "127.0.0.1", SERVIDOR)
        digita(s, "txtPorta", porta, SERVIDOR)
        digita(s, "txtRemetente", "robo@quorvex.com.br", SERVIDOR)
        s.clica(nome="cmdOK", titulo=SERVIDOR)
        s.espera_sem_janela(SERVIDOR)
        assert s.config("EmailAlerta", "Servidor") == "127.0.0.1"
        assert s.config("EmailAlerta", "Porta") == porta
    with s.passo("Testar: o servidor recebe o e-mail de teste"):
        s.clica(nome="cmdCEmailTeste", titulo=TITULO)
        s.espera_controle(titulo="^Sucesso$", texto="^E-mail enviado com sucesso. Verifique sua caixa de entrada.$",
                          tempo=40)
        fecha(s, "Sucesso")
        texto = espera(lambda: "MAIL " in open(saida).read() and open(saida).read(), 15, "o e-mail no servidor")
        assert "TO:<ana@corretora.com.br>" in texto, texto
        assert "Subject: Quorvex - Teste de E-mail - IBOV" in texto, texto
    with s.passo("login com senha: guardado, nunca mostrado"):
        s.clica(nome="cmdEmailServidor", titulo=TITULO)
        s.espera_janela(SERVIDOR, 15)
        s.espera_controle(nome="txtServidor", titulo=SERVIDOR, texto="^127.0.0.1$")
        s.espera_controle(nome="txtRemetente", titulo=SERVIDOR, texto="^robo@quorvex.com.br$")
        digita(s, "txtUsuario", "robo", SERVIDOR)
        digita(s, "txtSenha", "s3gr3d0", SERVIDOR)
        s.espera_controle(nome="txtSenha", titulo=SERVIDOR, texto="^(?!.*s3gr3d0)")
        s.clica(nome="cmdOK", titulo=SERVIDOR)
        s.espera_sem_janela(SERVIDOR)
        assert s.config("EmailAlerta", "Senha") == "s3gr3d0"
        s.clica(nome="cmdEmailServidor", titulo=TITULO)
        dialogo = s.espera_janela(SERVIDOR, 15)
        s.espera_controle(nome="txtUsuario", titulo=SERVIDOR, texto="^robo$")
        s.espera_controle(nome="txtPorta", titulo=SERVIDOR, texto=f"^{porta}$")
        s.espera_controle(nome="txtSenha", titulo=SERVIDOR, texto="^$")
        png = s.captura_janela(dialogo, "servidor_email")
        if capturas:
            shutil.copy(png, os.path.join(capturas, "estrategia_servidor_email.png"))
        s.clica(nome="cmdCancelar", titulo=SERVIDOR)
        s.espera_sem_janela(SERVIDOR)
    with s.passo("Testar com login num servidor sem TLS: recusado, e diz por quê"):
        s.clica(nome="cmdCEmailTeste", titulo=TITULO)
        s.espera_controle(titulo="^Erro$", texto="não oferece conexão segura \\(TLS\\) para o login", tempo=40)
        fecha(s, "Erro")
        assert open(saida).read().count("MAIL ") == 1, "a second mail arrived"
