"""The signal-robot manager keeps the day's signal table coming: with the
stand-in service as the signal-rental host, the demo chart fetches no
signals of its own; the manager opened from the main menu starts the
communications window's download ("/sinais/" once a second, or the stored
copy of the last second), and the manager closed by its title bar's X stops
it again."""
import time

from gerente_e2e import GERENTE
from quorvex_e2e import abre_offline, escolhe_menu, espera
from robo_e2e import ok


def sinais(s):
    return [p for p in s.pedidos_servico() if p.startswith("GET ") and "/sinais/?T=" in p]


def parado(s, segundos):
    """The download at rest: no new request over `segundos` (several ticks
    of its one-second timer)."""
    visto = {"n": len(sinais(s)), "desde": time.time()}

    def quieto():
        n = len(sinais(s))
        if n != visto["n"]:
            visto.update(n=n, desde=time.time())
            return False
        return time.time() - visto["desde"] >= segundos
    espera(quieto, 40, "a busca de sinais parada", intervalo=0.5)
    return visto["n"]


def cenario(s):
    with s.passo("o gráfico de demonstração não busca sinais"):
        base = s.servico_web(roteiro="/sinais/ 200 @VXCD@\n")
        s.grava_config("Servidores", "HostAluguel", base.removeprefix("http://"))
        janela = abre_offline(s)
        assert parado(s, 3) == 0, sinais(s)
    with s.passo("aberto, o gerenciador mantém a busca de sinais"):
        s.ativa(janela)
        escolhe_menu(s, janela, 5, "mnuVX1")
        gerente = s.espera_janela(GERENTE, 30)
        espera(lambda: len(sinais(s)) >= 3, 30, "três buscas de sinais no serviço")
    with s.passo("fechado, a busca para"):
        s.fecha_pelo_x(gerente)
        ok(s, "Desligar Varelux\\?", None, botao="^(&)?Sim$")
        s.espera_sem_janela(GERENTE, 20)
        n = parado(s, 4)
        assert len(sinais(s)) == n, sinais(s)
