"""The robot status panel's watermarks in the running program: on every
paint of the price pane, before the bars, the service's address and the
chart's symbol and period are printed large and faint, centred over the
bar area (on the dark chart in RGB(33, 36, 33), a colour nothing else of
the chart uses); the bars and studies drawn afterwards cover them. With no
robot on and no rental link, nothing else of the panel shows."""
import shutil

from quorvex_e2e import abre_offline, espera

MARCA_ESCURA = "#212421"


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "True")
    with s.passo("gráfico do demo no fundo escuro: as duas marcas d'água no painel de preços"):
        janela = abre_offline(s)
        s.ativa(janela)
        painel = s.espera_controle(nome="P")
        visto = [None, 0, 0]

        def marcas():
            png = s.captura("marcas")
            # The symbol's mark stands over the middle of the pane, the
            # address's over its lowest price.
            visto[0] = png
            visto[1] = s.pixels_da_cor(png, painel, MARCA_ESCURA, 0.3, 0.6)
            visto[2] = s.pixels_da_cor(png, painel, MARCA_ESCURA, 0.6, 1.0)
            return visto[1] > 150 and visto[2] > 150
        espera(marcas, 30, "as marcas d'água do símbolo e do endereço", intervalo=0.5)
        png = s.captura_janela(janela, "painel_robo_marcas")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(png, f"{capturas}/painel_robo_marcas.png")
