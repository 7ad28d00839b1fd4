"""A drawing on the weekly chart stays on its bar when the history grows:
the IBOV history starts on a Wednesday, so the first weekly bar is dated
that Wednesday, and a vertical yellow line is stored on it; once the
earlier history is back, that week's bar is dated its Monday, and the line
stands on that bar, where a cyan line stored at the Monday date stands, not
where its stored bar position was."""
import glob
import os
import sqlite3
import subprocess

from quorvex_e2e import FalhaCenario, abre_offline, espera, fecha_programa, substitui_texto

Q = "\u2021"  # the separator of the stored lists
INICIO_CORTADO = "20210602"  # a Wednesday
AMARELO, CIANO = "#FFFF00", "#00FFFF"


def banco_de_cotacoes(s):
    for caminho in glob.glob(os.path.join(s.home, "*.mdb")):
        with sqlite3.connect(caminho) as c:
            if c.execute("SELECT count(*) FROM sqlite_master WHERE name='tblCot'").fetchone()[0]:
                return caminho
    raise FalhaCenario("nenhum banco com tblCot")


def colunas_da_cor(s, png, painel, cor):
    """The x (in the pane) of the columns holding a vertical run of `cor`."""
    recorte = f"{painel.largura}x{painel.altura}+{painel.x}+{painel.y}"
    saida = subprocess.run(["convert", png, "-crop", recorte, "+repage", "-alpha", "off", "-fuzz", "12%", "-fill",
                            "black", "+opaque", cor, "-fill", "white", "-opaque", cor, "-scale",
                            f"{painel.largura}x1!", "-depth", "8", "txt:-"],
                           capture_output=True, text=True, check=True, timeout=60).stdout
    colunas = []
    for linha in saida.splitlines()[1:]:
        x = int(linha.split(",")[0])
        cinza = int(linha.split("(")[1].split(",")[0])
        if cinza > 255 * 0.12:  # an eighth of the pane's height in that colour
            colunas.append(x)
    return colunas


def mostra_semanal_inteiro(s, janela):
    s.clica(nome="optPeriodo1")
    s.espera_janela(r"^IBOV \(S\) - ", 20)
    substitui_texto(s, janela, "txtDias", "400")
    espera(lambda: s.procura(nome="txtDias", texto="^400$"), 10, "o zoom de 400 barras")


def cenario(s):
    # Vertical lines, the yellow one above the cyan one, so both show.
    linha = "00SEM.{pos}@{data}-{de}|{pos}@{data}_{ate}*3#{cor}"
    amarela = linha.format(pos="0,5", data="02/06/21", de=118000, ate=140000, cor=65535)  # bar 1 of the cut history
    ciano = linha.format(pos="200,5", data="31/05/21", de=60000, ate=100000, cor=16776960)  # that week's Monday
    s.prepara_pasta()
    banco = banco_de_cotacoes(s)
    with sqlite3.connect(banco) as c:
        guardadas = c.execute("SELECT * FROM tblCot WHERE Papel='IBOV' AND Data < ?", (INICIO_CORTADO,)).fetchall()
        c.execute("DELETE FROM tblCot WHERE Papel='IBOV' AND Data < ?", (INICIO_CORTADO,))
    assert guardadas, "o histórico de demonstração não começa antes do corte"
    s.grava_config("Objetos-Retas", "IBOV-", "_" + Q + amarela + Q + ciano)
    s.grava_config("Objetos-Ult", "IBOV-", "_" + Q + "Linh0001" + Q + "Linh0002")
    with s.passo("semanal com o histórico começando numa quarta: a linha amarela na primeira barra"):
        janela = abre_offline(s, pelo_comando=False)
        mostra_semanal_inteiro(s, janela)
        painel = s.espera_controle(nome="P", na_tela=True)

        def amarela_a_esquerda():
            cols = colunas_da_cor(s, s.captura("semanal-curto"), painel, AMARELO)
            return cols if cols and max(cols) < painel.largura * 0.25 else None
        antes = espera(amarela_a_esquerda, 20, "a linha amarela à esquerda")
    with s.passo("o histórico cresce: o programa reaberto com o começo de volta"):
        fecha_programa(s, janela)
        # The program keeps the quotes where it chose at its start.
        with sqlite3.connect(banco_de_cotacoes(s)) as c:
            c.executemany(f"INSERT INTO tblCot VALUES ({','.join('?' * len(guardadas[0]))})", guardadas)
        janela = abre_offline(s, pelo_comando=False)
        mostra_semanal_inteiro(s, janela)
        painel = s.espera_controle(nome="P", na_tela=True)
    with s.passo("a linha amarela fica na barra da sua semana, junto da ciano"):
        def juntas():
            png = s.captura("semanal-longo")
            a, c = colunas_da_cor(s, png, painel, AMARELO), colunas_da_cor(s, png, painel, CIANO)
            if not a or not c:
                return None
            return (a, c) if abs(sum(a) / len(a) - sum(c) / len(c)) <= 3 else None
        amarela_cols, ciano_cols = espera(juntas, 20, "as linhas amarela e ciano na mesma barra")
        assert min(amarela_cols) > max(antes), "a linha amarela não andou com a sua barra"
        assert s.config("Objetos-Retas", "IBOV-") == "_" + Q + amarela + Q + ciano, "os registros mudaram"
    with s.passo("fechar"):
        fecha_programa(s, janela)
