"""What the scenarios of the auxiliary panes share: the pane study stored in
the settings, the prompts of a study's values, the target-pane dialog and
the colours of the lines a pane shows (those of the white background)."""
from quorvex_e2e import espera

AZUL = "#0000FF"
VERMELHO = "#FF0000"   # also the over-bought line
ROXO = "#800080"       # a line's "Roxo"
VERDE = "#00C000"      # the over-sold line


def texto_painel(s, painel):
    """The study stored for auxiliary pane `painel` of window 1 ("" when none)."""
    return s.config(f"P2({painel})", "1-1") or ""


def aceita_perguntas(s, nome, painel, perguntas="^Variável"):
    """Confirms every proposed value (prompts whose title matches `perguntas`)
    until the study is stored for the pane."""
    def gravado():
        if texto_painel(s, painel).startswith(nome + "{["):
            return True
        if s.procura(classe="QLineEdit", titulo=perguntas):
            s.tecla("Return")
        return False
    espera(gravado, 30, f"{nome} gravado no painel {painel}")


def grava_no_painel_1(s, prefixo):
    """After a study was chosen from the menu: "Gráf Aux 1" in the
    target-pane dialog when it shows, every proposed value and level
    confirmed, until the study text stored for auxiliary pane 1 starts with
    `prefixo`."""
    def gravado():
        if texto_painel(s, 0).startswith(prefixo):
            return True
        botao = s.procura(texto="^Gráf Aux 1$", classe="QPushButton")
        if botao:
            s.clica(botao[0])
        elif s.procura(classe="QLineEdit", titulo="^(Variável|Reta de)"):
            s.tecla("Return")
        return False
    espera(gravado, 30, "o estudo gravado para o gráfico auxiliar 1")


def espera_linha_roxa_e_niveis(s, tempo):
    """Auxiliary pane 1 shows a purple study line and the green over-sold
    and red over-bought lines."""
    def desenhado():
        png = s.captura("painel")
        controle = s.espera_controle(nome="P2_0")
        roxos = s.pixels_da_cor(png, controle, ROXO, 0.05, 0.98)
        verdes = s.pixels_da_cor(png, controle, VERDE, 0.05, 0.98)
        vermelhos = s.pixels_da_cor(png, controle, VERMELHO, 0.05, 0.98)
        return roxos > 40 and verdes > 20 and vermelhos > 20
    espera(desenhado, tempo, "linha roxa, reta verde e reta vermelha no gráfico auxiliar 1")


def escolhe_painel(s, botao):
    """The button of the target-pane dialog."""
    s.clica(s.espera_controle(texto=f"^{botao}$", classe="QPushButton"))


def cores_das_linhas(s, painel, nome):
    """Blue and red pixels inside auxiliary pane `painel`, on a capture named `nome`."""
    png = s.captura(nome)
    controle = s.espera_controle(nome=f"P2_{painel}")
    azuis = s.pixels_da_cor(png, controle, AZUL, 0.1, 0.95)
    vermelhos = s.pixels_da_cor(png, controle, VERMELHO, 0.1, 0.95)
    return azuis, vermelhos


def grava_estudo_pers(s, nome, definicao):
    """A custom-study file in the program's study folder, as the editor
    keeps it: the definition in Base64, CR LF every 64 characters."""
    import base64
    import os
    b = base64.b64encode(definicao.encode("cp1252")).decode("ascii")
    pasta = os.path.join(s.home, "Arquivos", "Layout")
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome + ".esp"), "wb") as f:
        f.write("\r\n".join(b[i:i + 64] for i in range(0, len(b), 64)).encode("ascii"))
