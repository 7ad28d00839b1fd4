"""The progress tool over an ordinary run: placed from Left/Top at a fixed
size, its figures following the steps the run writes, the abort question
kept with "Não" and confirmed with "Sim", which writes STOP and ends it."""
import time

from quorvex_e2e import espera
from tarimba_e2e import (canto_externo, escreve, espera_fim, espera_texto, inicia, janela, le, pergunta,
                         tamanho_externo)

ID = "20261219.372456"


def cenario(s):
    with s.passo("a execução abre sua seção e inicia o tarimba55"):
        agora = time.localtime()
        escreve(s, ID, Left="1470", Top="900", Inicio=time.strftime("%d/%m/%Y %H:%M:%S", agora), sAPN="2")
        escreve(s, ID, Conj="False", NiT="6", NroPap="6", Ni="1", Tarimba="PETR4 - 1(9) 2(21, 3) ")
        p = inicia(s, ID)
        j = janela(s)
        espera_texto(s, "lblX0", r"^PETR4 - 1\(9\) 2\(21, 3\)")
        espera_texto(s, "lblX5", "^1 de 6$")
        espera(lambda: s.titulo(j).endswith("% - Tarimbação de Estudos - Graf 2"), 10, "o percentual na legenda")
    with s.passo("a janela tem 604 x 480 por fora, no canto dado em twips"):
        espera(lambda: tamanho_externo(s, j) == (604, 480), 10, f"604 x 480 ({tamanho_externo(s, j)})")
        espera(lambda: canto_externo(s, j) == (98, 60), 10, f"o canto 98, 60 ({canto_externo(s, j)})")
        inicial = s.captura_janela(j, "passo1")
        s.nao_vazia(inicial)
    with s.passo("redimensionar ou maximizar não muda o tamanho"):
        instante = s.instante_mapa()
        s.redimensiona(j, 900, 700)
        s.espera_mapa_apos(instante)
        espera(lambda: tamanho_externo(s, j) == (604, 480), 10, f"604 x 480 ({tamanho_externo(s, j)})")
        instante = s.instante_mapa()
        s.alterna_maximizada(j)
        s.espera_mapa_apos(instante)
        assert not s.maximizada(j)
        espera(lambda: tamanho_externo(s, j) == (604, 480), 10, f"604 x 480 ({tamanho_externo(s, j)})")
    with s.passo("os passos seguintes movem os rótulos e as barras"):
        antes = s.captura_janela(j, "antes_passos")
        for ni in range(2, 5):
            # Each step of the run lasts more than one second.
            s.espera_mapa_apos(time.time() + 1.0, 10)
            escreve(s, ID, Tarimba=f"PETR4 - 1({9 + ni}) 2(21, 3) ", Ni=str(ni), TiT="400", Ti=str(100 * ni))
            espera_texto(s, "lblX5", f"^{ni} de 6$")
        espera_texto(s, "lblX6", r"^\d+,\d\d seg$")
        espera(lambda: s.procura(nome="lblX6")[0].texto != "0,00 seg", 10, "a média dos passos")
        espera_texto(s, "lblX7", r"^\d\d:\d\d:\d\d$")
        espera_texto(s, "lblX8", r"^[1-9]\d?,\d %$")
        depois = s.espera_mudanca(j, antes, "passo4")
        assert s.pixels_diferentes(antes, depois)
    with s.passo("o rótulo Abortar pergunta; Não mantém a janela e nada é gravado"):
        s.clica(nome="lblAbort")
        _, nao = pergunta(s)
        s.nao_vazia(s.captura("pergunta"))
        s.clica(nao)
        s.espera_sem_janela("^Pergunta$")
        assert s.janelas("Tarimbação de Estudos"), "a janela fechou"
        assert le(s, ID, "STOP") is None
    with s.passo("fechar pelo X pergunta; Sim grava STOP e encerra"):
        s.fecha_pelo_x(j)
        sim, _ = pergunta(s)
        s.clica(sim)
        espera(lambda: le(s, ID, "STOP") == "S", 10, "STOP = S")
        espera_fim(s, p)
        s.espera_sem_janela("Tarimbação de Estudos")
