"""The progress tool tarimba55 as a run starts it: one argument, the run id,
over a section of the settings store that the scenario writes as the run
would, step by step."""
import os
import subprocess

from quorvex_e2e import espera

APLICACAO = "TarimbaID"


def escreve(s, id_execucao, **chaves):
    """The run writes its keys one after another, in the order given."""
    for chave, valor in chaves.items():
        s.grava_config(id_execucao, chave, str(valor), aplicacao=APLICACAO)


def le(s, id_execucao, chave):
    return s.config(id_execucao, chave, aplicacao=APLICACAO)


def inicia(s, *args, por_pai=False):
    """Starts tarimba55 with an argument vector (no shell), as borvel does.
    With por_pai, a shell of its own is the parent, so that the parent can be
    killed; the shell's Popen is given back then."""
    programa = os.path.join(s.bin, "tarimba55")
    if por_pai:
        argv = ["bash", "-c", '"$0" "$@" & wait', programa, *args]
    else:
        argv = [programa, *args]
    p = subprocess.Popen(argv, env=s.ambiente(), stdout=s.log, stderr=s.log, cwd=s.tmp, start_new_session=True)
    s._filhos.append(p)
    return p


def janela(s, legenda=r"Tarimbação de Estudos - Graf "):
    return s.espera_janela(legenda)


def tamanho_externo(s, j):
    _, _, w, h = s.geometria(j)
    esquerda, direita, topo, baixo = s._bordas(j)
    return w + esquerda + direita, h + topo + baixo


def canto_externo(s, j):
    x, y, _, _ = s.geometria(j)
    esquerda, _, topo, _ = s._bordas(j)
    return x - esquerda, y - topo


def texto(s, nome):
    c = s.procura(nome=nome)
    return c[0].texto if c else None


def espera_texto(s, nome, padrao, tempo=15):
    return s.espera_controle(tempo=tempo, nome=nome, texto=padrao)


def espera_fim(s, p, tempo=15):
    """The tool's process has ended (the process, or the tool under its shell)."""
    espera(lambda: not [n for n in s.nomes_dos_processos() if n == "tarimba55"], tempo, "o fim do tarimba55")


def pergunta(s):
    """The abort question on screen; its Sim and Não buttons."""
    s.espera_janela("^Pergunta$")
    s.espera_controle(texto="Deseja abortar esta tarimbação\\?")
    return s.espera_controle(classe="QPushButton", texto="^Sim$"), s.espera_controle(classe="QPushButton", texto="^Não$")
