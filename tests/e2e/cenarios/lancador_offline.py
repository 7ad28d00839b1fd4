"""A new user: the run command on a fresh folder, the launcher, OFF - LINE,
and the chart of IBOV drawn. On this first start of the version the
launcher shows at once, greyed under a wait cursor during the start's
pause, and then takes the click."""
from quorvex_e2e import abre_offline, espera, ALTURA_TELA, LARGURA_TELA


def cenario(s):
    with s.passo("o lançador aparece já na pausa da primeira partida, ocupado, e depois aceita o clique"):
        s.prepara_pasta()
        s.inicia(pelo_comando=False)
        s.espera_janela("^Quorvex$", 4)
        espera(lambda: [c for c in s.procura(texto="^OFF - LINE$", titulo="^Quorvex$") if not c.habilitado],
               2, "o botão OFF - LINE cinza durante a pausa")
        s.captura("lancador_ocupado")
        espera(lambda: [c for c in s.procura(texto="^OFF - LINE$", titulo="^Quorvex$") if c.habilitado],
               10, "o botão OFF - LINE habilitado depois da pausa")
        s.clica(texto="^OFF - LINE$", titulo="^Quorvex$")
        s.espera_janela(r"^IBOV \(D\) - ", 30)
        s.espera_controle(nome="txtTicker", titulo=r"^IBOV \(D\)")
        s.fecha_pelo_x(s.espera_janela(r"^IBOV \(D\) - ", 5))
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Sim$")
        espera(lambda: not s.processos_do_programa(), 20, "o programa terminar")
    with s.passo("o comando de execução abre o lançador e OFF - LINE abre o gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo("o gráfico aparece desenhado, com título e barras"):
        x, y, w, h = s.geometria(janela)
        assert w > 400 and h > 300, (w, h)
        png = s.captura_janela(janela, "ibov")
        s.nao_vazia(png)
        status = s.espera_controle(nome="lblStatus")
        assert "IBOV" in status.texto and "barras" in status.texto, status
    with s.passo("a janela está dentro da tela"):
        def dentro():
            x, y, w, h = s.geometria(janela)
            return x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA
        espera(dentro, 10, f"a janela dentro da tela (está em {s.geometria(janela)})")
