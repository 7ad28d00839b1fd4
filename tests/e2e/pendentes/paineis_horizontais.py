"""'2 Graf Horizontal' and back to 'Invisível' in the pane layout box: the
price pane is drawn for its new size at once, volume area included, and
going back leaves no blank half."""
import subprocess

from quorvex_e2e import abre_offline, espera, ALTURA_TELA, LARGURA_TELA

VERDE_VOLUME = "#00C000"  # the money volume's bars


def pixels_da_cor(s, png, controle, cor, de, ate):
    """Pixels of one colour in a band of a control (fractions de..ate of its
    height) on a screen capture."""
    y0 = controle.y + int(controle.altura * de)
    altura = max(1, int(controle.altura * (ate - de)))
    saida = subprocess.run(
        ["convert", png, "-crop", f"{controle.largura}x{altura}+{controle.x}+{y0}", "+repage", "-alpha", "off",
         "-fill", "black", "+opaque", cor, "-fill", "white", "-opaque", cor, "-format", "%[fx:round(mean*w*h)]",
         "info:"], capture_output=True, text=True, env=s.ambiente_x(), timeout=60, check=True).stdout
    return int(float(saida.strip() or 0))


def volume_no_fundo(s, nome):
    painel = s.espera_controle(nome="P", no_lugar=True)
    return pixels_da_cor(s, s.captura(nome), painel, VERDE_VOLUME, 0.8, 1.0)


def escolhe(s, tecla, texto):
    s.clica(nome="cboGraf2z")
    s.tecla(tecla, "Return")
    s.espera_controle(nome="cboGraf2z", texto=f"^{texto}$")


def cenario(s):
    with s.passo("gráfico do IBOV com o volume no pé do painel de preços"):
        janela = abre_offline(s)
        # The window is brought inside the screen once the window manager
        # has framed it; the pane's height is measured after that.
        def dentro():
            x, y, w, h = s.geometria(janela)
            return x >= 0 and y >= 0 and x + w <= LARGURA_TELA and y + h <= ALTURA_TELA
        espera(dentro, 10, "a janela dentro da tela")
        alto = s.espera_controle(nome="P").altura
        espera(lambda: volume_no_fundo(s, "inicial") > 0, 15, "barras de volume")
    with s.passo("2 Graf Horizontal"):
        escolhe(s, "2", "2 Graf Horizontal")
        s.espera_controle(nome="P2_0")
        s.espera_controle(nome="P2_1")
        espera(lambda: s.procura(nome="P")[0].altura < alto - 50, 10, "o painel de preços menor")
        # Drawn for the new size: the volume area is at its foot again,
        # with no key pressed since.
        espera(lambda: volume_no_fundo(s, "2graf") > 0, 10, "volume no painel menor")
    with s.passo("de volta a Invisível"):
        escolhe(s, "Home", "Invisível")
        espera(lambda: not s.procura(nome="P2_0"), 10, "os painéis auxiliares fecharem")
        espera(lambda: s.procura(nome="P")[0].altura >= alto - 2, 10, "o painel de preços inteiro")
        espera(lambda: volume_no_fundo(s, "invisivel") > 0, 10, "volume no pé, sem metade branca")
    s.captura_janela(janela, "final")
