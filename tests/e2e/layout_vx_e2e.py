"""Steps the robot manager's layout scenarios share: a layout file made
token by token as the format describes it (Base64 with CR LF after every 64
characters over the Windows-1252 bytes of "key=value" tokens, each closed
by a no-break space after a leading one), its reading back, and the open
and save dialogs of the manager's layout buttons."""
import base64
import os

from gerente_e2e import GERENTE, aperta
from quorvex_e2e import digita_caminho

SEP = "\u00a0"
CAMPOS_ROBO = ("lNome", "l2N", "rEstudo", "rNome", "rAjusteE", "rZerar", "rIgnoraE", "rAjusteS", "rAjusteT",
               "rTimer", "rLimiteTimerS", "rPapel", "rQtde", "rSG", "rSGf", "rSL", "rSF", "r16h", "rStatus")


def robo(estudo, nome, papel, qtde, grupo="Nenhum"):
    """A robot row as the panel leaves it."""
    return {"visivel": True, "lAtQt": papel[0] + qtde, "lNome": nome, "l2N": "-" if grupo == "Nenhum" else grupo,
            "rEstudo": estudo, "rNome": nome, "rAjusteE": "0", "rZerar": "0", "rIgnoraE": "0", "rAjusteS": "0",
            "rAjusteT": "", "rTimer": "", "rLimiteTimerS": "", "rPapel": papel, "rQtde": qtde, "rSG": "Nenhum",
            "rSGf": "Nenhum", "rSL": "Nenhum", "rSF": grupo, "r16h": "Sim", "rStatus": ""}


def texto_layout(robos, grupos=None, janela=None):
    """The token text: 60 rows (`robos`: index to row), 10 groups
    (`grupos`: index to (loss, gain)), then the window-wide tokens."""
    grupos = grupos or {}
    opcoes = {"chkEscudo": "0", "txtEscudo": "0", "cboEscudo": "10%", "chkEscudoM": "0", "optStats": "0",
              "cmdTimerEnt.Tag": "0", "cboTimerEnt.ListIndex": "0", "txtAjusteTimerEnt": "", **(janela or {})}
    t = [SEP]

    def tok(chave, valor):
        t.append(f"{chave}={valor}{SEP}")
    for i in range(60):
        r = robos.get(i, {})
        tok(f"lAtQt({i}).Visible", "True" if r.get("visivel") else "False")
        tok(f"lAtQt({i})", r.get("lAtQt", ""))
        for campo in CAMPOS_ROBO:
            tok(f"{campo}({i})", r.get(campo, "0" if campo in ("rZerar", "rIgnoraE") else ""))
    for j in range(10):
        perda, ganho = grupos.get(j, ("0", "0"))
        tok(f"l2Nome({j}).Visible", "True" if j in grupos else "False")
        tok(f"l2Nome({j})", chr(ord("A") + j))
        for chave, valor in (("l2Loss", perda), ("l2Gain", ganho), ("fLoss", perda), ("fGain", ganho)):
            tok(f"{chave}({j})", valor)
    for chave in ("chkEscudo", "txtEscudo", "cboEscudo", "chkEscudoM", "optStats", "cmdTimerEnt.Tag",
                  "cboTimerEnt.ListIndex", "txtAjusteTimerEnt"):
        tok(chave, opcoes[chave])
    return "".join(t)


def arquivo_layout(texto):
    b = base64.b64encode(texto.encode("cp1252")).decode("ascii")
    return "".join(b[k:k + 64] + ("\r\n" if k + 64 <= len(b) else "") for k in range(0, len(b), 64))


def grava_layout(s, nome, texto):
    """The file in the program's layout folder; its path."""
    pasta = os.path.join(s.home, "Arquivos", "Layout")
    os.makedirs(pasta, exist_ok=True)
    caminho = os.path.join(pasta, nome)
    with open(caminho, "w", newline="") as f:
        f.write(arquivo_layout(texto) if not texto.startswith("#bruto#") else texto[len("#bruto#"):])
    return caminho


def le_layout(caminho):
    """A saved file's tokens, key to value, and their count."""
    with open(caminho, "rb") as f:
        dados = f.read()
    linhas = dados.split(b"\r\n")
    assert all(len(l) == 64 for l in linhas[:-2]), "linhas de 64 caracteres"
    texto = base64.b64decode(dados.replace(b"\r\n", b"")).decode("cp1252")
    assert texto.startswith(SEP) and texto.endswith(SEP), texto[:40]
    tokens = texto[1:-1].split(SEP)
    return {t.split("=", 1)[0]: t.split("=", 1)[1] for t in tokens}, len(tokens)


def abre_layout_vx(s, caminho):
    """"Abrir Layout" on the file."""
    aperta(s, "cmdAbrir")
    digita_caminho(s, "Abrir Layout", caminho)


def salva_layout_vx(s, caminho):
    """"Salvar Layout" to the file, and its success box answered."""
    aperta(s, "cmdSalvar")
    digita_caminho(s, "Salvar Layout", caminho)
    s.espera_janela("^Sucesso$", 20)
    s.espera_controle(titulo="^Sucesso$", texto="^Arquivo de Layout Varelux salvo com sucesso.$")
    s.responde_caixa("^OK$", "^Sucesso$")


def aberto_com_sucesso(s):
    s.espera_janela("^Sucesso$", 20)
    s.espera_controle(titulo="^Sucesso$", texto="^O Layout Varelux foi carregado com sucesso.$")
    s.responde_caixa("^OK$", "^Sucesso$")
    s.espera_janela(GERENTE, 10)
