"""The chart window's own minimise button (the header's pop-out buttons)
minimises the window; the taskbar (here: activating it, as a click on its
taskbar entry does) brings it back with its chart."""
from quorvex_e2e import FalhaCenario, abre_offline, espera


def redesenhada(s, janela):
    """The window's picture once it can be read and shows the chart again: the
    X server refuses to read a window until it is viewable."""
    try:
        return s.cores(s.captura_janela(janela, "restaurada")) >= 16
    except FalhaCenario:
        return False


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
        s.ativa(janela)
    with s.passo("o ponteiro sobre a imagem do cabeçalho abre os botões"):
        # The buttons open when the pointer enters the picture: under load the
        # window may still be settling when the pointer arrives, so the pointer
        # leaves and enters again until they are there.
        def botoes_abertos():
            imagem = s.espera_controle(nome="fm12", no_lugar=True)
            x, y = imagem.centro
            s.aponta(x, y + 200)
            s.aponta(x, y)
            try:
                return s.espera_controle(nome="fm13", tempo=3)
            except FalhaCenario:
                return None
        espera(botoes_abertos, 20, "botões do cabeçalho abertos")
    with s.passo("clique em minimizar"):
        # The buttons close when the pointer leaves the picture; under heavy
        # load they may have closed before the click arrived: open them again
        # and click until the window is minimised.
        def clica_minimizar():
            if s.minimizada(janela):
                return True
            botao = espera(botoes_abertos, 20, "botões do cabeçalho abertos")
            s.clica(botao)
            try:
                espera(lambda: s.minimizada(janela), 3, "janela minimizada")
                return True
            except FalhaCenario:
                return False
        espera(clica_minimizar, 30, "janela minimizada")
        espera(lambda: janela not in s.janelas(r"^IBOV \(D\) - "), 10, "janela fora da tela")
        assert s.processos_do_programa(), "o programa terminou ao minimizar"
    with s.passo("ativada pela barra de tarefas volta com o gráfico"):
        s.ativa(janela)
        espera(lambda: not s.minimizada(janela), 10, "janela restaurada")
        espera(lambda: janela in s.janelas(r"^IBOV \(D\) - "), 10, "janela de volta")
        # The window manager maps the window before the program has painted it
        # again: judge the picture once the repaint had its moment.
        espera(lambda: redesenhada(s, janela), 10, "gráfico redesenhado")
