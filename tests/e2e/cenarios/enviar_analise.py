"""The analysis upload from the File menu, for a user whose access reply
grants the publishing right: "Enviar Análise Gráfica" opens "Análise
Gráfica" on the comment the service holds for the chart's symbol. "Não" to
the question sends nothing. Against a file server that refuses the login,
the send says the server could not be reached and the window stays with
its text; against one that takes the login but not the file, the comment
is published and the user hears that the layout was not sent and where it
is kept; against one that takes it, the layout is uploaded, the comment
published without its accents, the chart shows its analysis marker, and
the window opened again reads the new comment."""
import os
import shutil
import subprocess

from quorvex_e2e import digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
JANELA = "^Análise Gráfica$"
ROTEIRO = """/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria\\r\\nCPF=12345678901\\r\\nTarvelo=True\\r\\nAnalises=VALE3;
/cotacoes/borvelind.asp 200 [MAIN]
"""


def servidor_ftp(s, nome, modo):
    """A stand-in file server and the file it prints what it stores to."""
    saida = os.path.join(s.artefatos, f"{nome}.log")
    log = open(saida, "wb")
    p = subprocess.Popen([os.path.join(s.build, "tools", "ftp_teste", "ftp_teste"), "-p", "0", "-m", modo,
                          "-u", "analista:segredo"], stdout=log, stderr=log, cwd=s.tmp, start_new_session=True)

    def endereco():
        with open(saida) as f:
            primeira = f.readline().strip()
        return primeira[len("ftp://"):] if primeira.startswith("ftp://") else None
    return p, log, saida, espera(endereco, 15, "o endereço do servidor de arquivos substituto")


def aponta_ftp(s, endereco):
    """The file server settings, through the deployment's tool (the
    password on standard input)."""
    subprocess.run([os.path.join(s.build, "tools", "servidor_analises", "grava_servidor_analises")],
                   input=f"{endereco}\nanalista\nsegredo\n".encode(), env=s.ambiente(), check=True, timeout=30)


def envia(s, resposta, texto):
    """Enviar, "Sim" to the question, and the box that follows, titled
    `resposta` and saying `texto`, closed with OK; its screenshot."""
    s.clica(nome="cmdEnviar", titulo=JANELA)
    s.espera_janela("^Pergunta$", 15)
    s.responde_caixa("^Sim$", "^Pergunta$")
    caixa = s.espera_janela(f"^{resposta}$", 40)
    s.espera_controle(texto=texto, titulo=f"^{resposta}$")
    captura = s.captura_janela(caixa, "analise_" + resposta.lower())
    s.responde_caixa("^OK$", f"^{resposta}$")
    return captura


def cenario(s):
    servidores = [servidor_ftp(s, "ftp_recusa", "login"), servidor_ftp(s, "ftp_aceita", "normal"),
                  servidor_ftp(s, "ftp_sem_gravar", "stor")]
    try:
        corpo(s, servidores)
    finally:
        for p, log, _, _ in servidores:
            p.terminate()
            p.wait(10)
            log.close()


def corpo(s, servidores):
    recusa, aceita, semGravar = servidores[0][3], servidores[1][3], servidores[2][3]
    aceitos = servidores[1][2]
    aponta_ftp(s, recusa)
    with s.passo("entrar ON - LINE com o direito de publicar"):
        s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
    with s.passo("Arquivo > Enviar Análise Gráfica mostra a análise publicada"):
        escolhe_menu(s, janela, 0, "mnuArquivo15")
        analise = s.espera_janela(JANELA, 20)
        s.espera_controle(nome="txtAnalise", texto="Suporte em 118.000", titulo=JANELA)
        s.espera_controle(nome="lblHora", texto="^20/12/2026 18:30:00$", titulo=JANELA)
        s.espera_controle(nome="lblAtivo", texto="^IBOV$", titulo=JANELA)
        assert any("/analises/download.asp?P=IBOV&C=" + CPF in p for p in s.pedidos_servico()), s.pedidos_servico()
        lida = s.captura_janela(analise, "analise_grafica")
    with s.passo("um comentário novo; o servidor de arquivos recusa o login"):
        s.clica(nome="txtAnalise", titulo=JANELA)
        s.espera_foco(nome="txtAnalise")
        s.tecla("ctrl+a")
        s.digita("Tendência de alta")
        s.tecla("Return")
        s.digita("alvo em 130.000")
        s.espera_controle(nome="txtAnalise", texto="alvo em 130.000", titulo=JANELA)
        # "Não" sends nothing and keeps the window and its text.
        s.clica(nome="cmdEnviar", titulo=JANELA)
        s.espera_janela("^Pergunta$", 15)
        # The map written once the answer was handled: taken before the
        # click, since the box's closing may be the last change to write.
        antes = s.instante_mapa()
        s.responde_caixa("^Não$", "^Pergunta$")
        s.espera_mapa_apos(antes)
        assert s.janelas(JANELA), s.titulos()
        s.espera_controle(nome="txtAnalise", texto="alvo em 130.000", titulo=JANELA)
        envia(s, "Problema", "^Não foi possível conectar-se ao servidor.$")
        assert s.janelas(JANELA), s.titulos()
        s.espera_controle(nome="txtAnalise", texto="alvo em 130.000", titulo=JANELA)
        assert not any("/analises/upload.asp" in p for p in s.pedidos_servico()), s.pedidos_servico()
    with s.passo("um servidor que não grava: o comentário vai, o layout fica guardado"):
        aponta_ftp(s, semGravar)
        falha = envia(s, "Problema", "Não foi possível enviar o gráfico")
        assert s.janelas(JANELA), s.titulos()
        assert os.path.getsize(os.path.join(s.home, "IBOV.zbl")) > 100
        assert sum("/analises/upload.asp" in p for p in s.pedidos_servico()) == 1, s.pedidos_servico()
    with s.passo("com um servidor que aceita: layout e comentário enviados"):
        aponta_ftp(s, aceita)
        envia(s, "Sucesso", "^Análise enviada com sucesso.$")
        s.espera_sem_janela(JANELA)
        guardado = espera(lambda: [l for l in open(aceitos).read().splitlines() if l.startswith("STOR ")], 15,
                          "o layout no servidor de arquivos")
        caminho, tamanho = guardado[0].split()[1:]
        assert caminho == "/Web/analises/IBOV.zbl" and int(tamanho) > 100, guardado
        publicado = [p for p in s.pedidos_servico() if "/analises/upload.asp" in p]
        assert len(publicado) == 2 and "P=IBOV&C=" + CPF + "&A=Tendencia%20de%20alta|%40|alvo%20em%20130%2E000" in \
            publicado[1], publicado
        assert not os.path.exists(os.path.join(s.home, "IBOV.zbl"))
        s.espera_controle(nome="picAnalise", titulo=r"^IBOV \(D\)", na_tela=True)
        marcador = s.captura_janela(janela, "analise_marcador")
    with s.passo("aberta de novo, a janela lê o comentário novo"):
        escolhe_menu(s, janela, 0, "mnuArquivo15")
        s.espera_janela(JANELA, 20)
        s.espera_controle(nome="txtAnalise", texto="Tendencia de alta", titulo=JANELA)
        s.tecla("Escape")
        s.espera_sem_janela(JANELA)
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(lida, os.path.join(capturas, "analise_grafica.png"))
        shutil.copy(marcador, os.path.join(capturas, "analise_marcador.png"))
        shutil.copy(falha, os.path.join(capturas, "analise_layout_guardado.png"))
