"""A new user whose service misbehaves while the launcher obtains the
database template from it: the service accepts and never answers, drips a
byte every 20 s, or sends a body of 2 GiB. The launcher stays usable, says
what it waits for, and OFF - LINE opens the chart at once, without the login
window; the 2 GiB body stops at the template's cap. The Cotações item,
whose book program is asked of a silent service, keeps the launcher usable
too: OFF - LINE then opens the chart, with no missing-function message."""
import os
import signal
import time

from quorvex_e2e import espera

LANCADOR = "^Quorvex$"
GRAFICO = r"^IBOV \(D\) - "
# Far above any cap of a database template.
DOIS_GIB = 2 << 30


def sai_do_programa(s):
    s.fecha_pelo_x(s.espera_janela(GRAFICO, 5))
    s.espera_janela("^Pergunta$", 15)
    s.responde_caixa("^Sim$")
    espera(lambda: not s.processos_do_programa(), 20, "o programa terminar")


def inicia_com_modelo(s, nome, modo, aviso=True):
    """Starts the program with the template missing and the service
    answering its request as `modo` says; gives when the launcher shows that
    it waits."""
    modelo = os.path.join(s.home, "dados", "pap.dat")
    if os.path.exists(modelo):
        os.remove(modelo)
    s.servico_web(roteiro=f"/papdat.zip 200 {modo}\n")
    s.inicia(pelo_comando=False)
    s.espera_janela(LANCADOR, 30)
    espera(lambda: [p for p in s.pedidos_servico() if "/papdat.zip" in p], 30, "o pedido do modelo")
    if aviso:
        s.espera_controle(texto="^Aguarde - obtendo os bancos de dados do servidor", titulo=LANCADOR, tempo=20)
    s.captura(f"lancador_esperando_{nome}")


def termina_programa(s):
    for pid in s.processos_do_programa():
        os.kill(pid, signal.SIGTERM)
    espera(lambda: not s.processos_do_programa(), 20, "o programa terminar")


def cenario(s):
    s.prepara_pasta()
    with s.passo("serviço calado: o primeiro clique é a escolha; ON - LINE abre o login sem esperar o serviço"):
        inicia_com_modelo(s, "calado", "!atraso:600000")
        offline = s.espera_controle(texto="^OFF - LINE$", titulo=LANCADOR)
        inicio = time.monotonic()
        s.clica(texto="^ON - LINE$", titulo=LANCADOR)
        # The second click at once, where OFF - LINE was (the launcher may
        # already be gone).
        s.aponta(*offline.centro)
        s.xdotool("click", 1)
        s.espera_janela("^Login - Quorvex$", 10)
        assert time.monotonic() - inicio < 10, time.monotonic() - inicio
        # The second click was not taken: no chart opens beside the login.
        s.espera_mapa_apos(time.time())
        assert not s.janelas(GRAFICO), s.titulos()
        termina_programa(s)
    with s.passo("serviço que goteja um byte a cada 20 s: OFF - LINE abre o gráfico logo"):
        inicia_com_modelo(s, "gotejando", "!pedaco:1:20000 xxxxxxxxxx")
        inicio = time.monotonic()
        s.clica(texto="^OFF - LINE$", titulo=LANCADOR)
        s.espera_janela(GRAFICO, 30)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        print(f"gráfico off-line {time.monotonic() - inicio:.1f} s depois do clique")
        assert not s.janelas("^Login - Quorvex$"), s.titulos()
        sai_do_programa(s)
    with s.passo("serviço que manda 2 GiB: o modelo para no limite e o lançador segue"):
        inicia_com_modelo(s, "dois_gib", f"!gerado:{DOIS_GIB}", aviso=False)
        # The download gives up at the cap and the launcher is ready again.
        s.espera_controle(texto="^Escolha abaixo a sua opção de acesso:$", titulo=LANCADOR, tempo=60)
        tamanhos = [os.path.getsize(os.path.join(r, f)) for r, _, fs in os.walk(s.home) for f in fs]
        assert max(tamanhos) < 200 << 20, max(tamanhos)
        s.clica(texto="^OFF - LINE$", titulo=LANCADOR)
        s.espera_janela(GRAFICO, 30)
        sai_do_programa(s)
    with s.passo("Cotações com o programa do livro pedido a um serviço calado: OFF - LINE abre o gráfico logo"):
        # The template is in place by now: only the book program's archive
        # is asked of the service.
        s.servico_web(roteiro="/cotacoes/zqbookb.zip 200 !atraso:600000\n")
        s.inicia(pelo_comando=False)
        s.espera_janela(LANCADOR, 30)
        s.clica(texto="Cotações$", titulo=LANCADOR)
        espera(lambda: [p for p in s.pedidos_servico() if "/cotacoes/zqbookb.zip" in p], 30,
               "o pedido do programa do livro")
        s.captura("lancador_esperando_programa")
        inicio = time.monotonic()
        s.clica(texto="^OFF - LINE$", titulo=LANCADOR)
        s.espera_janela(GRAFICO, 30)
        assert time.monotonic() - inicio < 20, time.monotonic() - inicio
        # The fetch the user gave up is not reported as a missing function.
        assert not s.janelas("^Erro Função Não Encontrada$"), s.titulos()
        assert not s.janelas("^Login - Quorvex$"), s.titulos()
        sai_do_programa(s)
