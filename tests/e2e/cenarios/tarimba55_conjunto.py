"""The progress tool over a set run (the same grid for each of three
symbols): the set picture, the symbols and steps counted, the figures
moving; the run's Fecha while the abort question is open ends the tool with
nothing written; a tool whose parent dies ends too, and so does one given a
malformed id."""
import time

from quorvex_e2e import espera
from tarimba_e2e import escreve, espera_fim, espera_texto, inicia, janela, le, pergunta

ID = "20261219.372457"
SIMBOLOS = ("PETR4", "VALE3", "ITUB4")
CONJUNTOS = 4


def passo(s, papel, ni):
    simbolo = SIMBOLOS[papel - 1]
    escreve(s, ID, Tarimba=f"{simbolo} - 1({5 + ni}) 3({ni * 2}, 14) ", Conj="True", NiT=str(CONJUNTOS),
            NiPap=str(papel), Ni=str(ni), NroPap=str(len(SIMBOLOS)), TiT="250", Ti=str(60 * ni))


def cenario(s):
    with s.passo("a execução por conjunto abre sua seção e inicia o tarimba55"):
        escreve(s, ID, Left="3000", Top="2400", Inicio=time.strftime("%d/%m/%Y %H:%M:%S"), sAPN="4")
        passo(s, 1, 1)
        p = inicia(s, ID)
        j = janela(s)
        espera_texto(s, "lblX4", "^1 de 3$")
        espera_texto(s, "lblX5", "^0 de 12$")
        s.espera_controle(nome="Image1")
    with s.passo("os ativos e os conjuntos avançam"):
        antes = s.captura_janela(j, "conjunto_inicio")
        for papel, ni in ((1, 2), (1, 3), (1, 4), (2, 1), (2, 2)):
            s.espera_mapa_apos(time.time() + 1.0, 10)
            passo(s, papel, ni)
            k = (papel - 1) * CONJUNTOS + ni
            espera_texto(s, "lblX5", f"^{k - 1} de 12$")
            espera_texto(s, "lblX4", f"^{papel} de 3$")
        espera_texto(s, "lblX8", r"^50,0 %$")
        espera(lambda: s.titulo(j) == "50,0 % - Tarimbação de Estudos - Graf 4", 10, "a legenda com 50,0 %")
        espera(lambda: s.procura(nome="lblX6")[0].texto != "0,00 seg", 10, "a média dos passos")
        espera_texto(s, "lblX7", r"^\d\d:\d\d:\d\d$")
        depois = s.espera_mudanca(j, antes, "conjunto")
        assert s.pixels_diferentes(antes, depois)
        s.nao_vazia(s.captura("conjunto_tela"))
    with s.passo("Fecha com a pergunta aberta encerra sem gravar STOP"):
        s.clica(nome="lblAbort")
        pergunta(s)
        escreve(s, ID, Fecha="S")
        espera_fim(s, p)
        s.espera_sem_janela("Tarimbação de Estudos")
        assert le(s, ID, "STOP") is None
    with s.passo("o pai morto encerra o tarimba55"):
        outro = "20261219.372458"
        escreve(s, outro, sAPN="5", Conj="False", NiT="3", Ni="1", Tarimba="BBDC4 - 1(3) ")
        pai = inicia(s, outro, por_pai=True)
        janela(s, "Graf 5$")
        pai.kill()
        pai.wait()
        espera_fim(s, pai)
        s.espera_sem_janela("Graf 5$")
        assert le(s, outro, "STOP") is None
    with s.passo("um id mal formado não abre janela"):
        ruim = inicia(s, "20261219.1;x")
        assert ruim.wait(15) == 0
        assert not s.janelas("Tarimbação de Estudos")
