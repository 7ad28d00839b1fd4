"""Closing the chart window with its X asks first; "Não" keeps the chart,
"Sim" ends the program: no window and no process are left, and the settings
file alone holds the settings (no write-ahead log or shared-memory file is
left beside it)."""
import contextlib
import os
import sqlite3

from quorvex_e2e import abre_offline, espera


def cenario(s):
    with s.passo("gráfico do IBOV"):
        janela = abre_offline(s)
    with s.passo('o X pergunta e "Não" mantém o gráfico'):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Deseja sair do Quorvex agora")
        s.responde_caixa("^Não$")
        s.espera_sem_janela("^Pergunta$")
        assert s.janelas(r"^IBOV \(D\) - "), s.titulos()
    with s.passo('o X e "Sim" encerram o programa'):
        s.fecha_pelo_x(janela)
        s.espera_janela("^Pergunta$", 15)
        s.responde_caixa("^Sim$")
        s.espera_sem_janela(r"\(D\) - ", 20)
        espera(lambda: not s.processos_do_programa(), 20,
               f"nenhum processo (restam {s.nomes_dos_processos()})")
    with s.passo("as configurações ficam no próprio arquivo"):
        sobras = [f for f in (s.settings + "-wal", s.settings + "-shm") if os.path.exists(f)]
        assert not sobras, sobras
        # Read as the file alone: a log left behind would not be consulted.
        with contextlib.closing(sqlite3.connect(f"file:{s.settings}?immutable=1", uri=True)) as c:
            linhas = c.execute("SELECT COUNT(*) FROM configuracao").fetchone()[0]
        assert linhas > 20, linhas
