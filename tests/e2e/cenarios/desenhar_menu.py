"""The " Desenhar " menu on drawings an earlier session left for IBOV: the
Fibonacci submenu mirrors the retracement and builds its fan, the object
editor "Modificar" deletes the retracement, "Apagar Último" takes the last
fan line back, and "Apagar Tudo" asks first and then deletes the rest."""
from quorvex_e2e import FalhaCenario, abre_offline, espera, fecha_programa

Q = "\u2021"  # the separator of the stored lists
FIBO = "00DIÁ.100@02/01/24-120000|150@01/03/24_130000"
RETA = "00DIÁ.100@02/01/24-118000|150@01/03/24_125000*1#255"


def registros(s, secao):
    texto = s.config(secao, "IBOV-") or ""
    return [r for r in texto.split(Q)[1:] if r and r != "_"]


def abre_menu(s, janela):
    """The menu-bar labels show when the pointer crosses the title strip;
    " Desenhar " pops the Draw menu."""
    s.ativa(janela)

    # Under load the window may still be settling when the pointer crosses
    # the strip: the pointer leaves and comes back until the labels show.
    def rotulo_visivel():
        tira = s.espera_controle(nome="picTit", no_lugar=True)
        x, y = tira.centro
        s.aponta(x, y + 200)
        s.aponta(x, y)
        try:
            return s.espera_controle(nome="lblMnu3", na_tela=True, tempo=3)
        except FalhaCenario:
            return None
    s.clica(espera(rotulo_visivel, 30, "os rótulos do menu à vista"))
    s.espera_controle(nome="a3")


def cenario(s):
    s.grava_config("Objetos-Fibo", "IBOV-", "_" + Q + FIBO)
    s.grava_config("Objetos-Retas", "IBOV-", "_" + Q + RETA)
    s.grava_config("Objetos-Ult", "IBOV-", "_" + Q + "Fibo0001" + Q + "Linh0001")
    with s.passo("gráfico do IBOV com um Fibonacci e uma linha guardados"):
        janela = abre_offline(s)
    with s.passo("Desenhar > Fibonacci > Espelho para Cima marca o Fibonacci"):
        abre_menu(s, janela)
        s.tecla("f")
        s.espera_controle(nome="mnuTracarFibo")
        s.tecla("c")
        espera(lambda: registros(s, "Objetos-Fibo") == [FIBO + "C"], 10, "o Fibonacci com a marca C")
    with s.passo("Montar Fibonacci Fan acrescenta três linhas"):
        abre_menu(s, janela)
        s.tecla("f")
        s.espera_controle(nome="mnuTracarFibo")
        s.tecla("m")
        espera(lambda: len(registros(s, "Objetos-Retas")) == 4, 10, "quatro linhas guardadas")
        raios = registros(s, "Objetos-Retas")[1:]
        assert all(r.startswith("00DIÁ.") and "_12" in r for r in raios), raios
    with s.passo("Modificar: o Fibonacci apagado no editor sai do armazém"):
        abre_menu(s, janela)
        s.tecla("m")
        s.espera_janela("^Modificar$", 15)
        s.espera_controle(nome="lstMod")
        s.clica(nome="cmdApagar", titulo="^Modificar$")
        espera(lambda: registros(s, "Objetos-Fibo") == [], 10, "nenhum Fibonacci guardado")
        s.tecla("Escape")
        s.espera_sem_janela("^Modificar$")
    with s.passo("Apagar Último tira a última linha do leque"):
        abre_menu(s, janela)
        s.tecla("a")
        espera(lambda: len(registros(s, "Objetos-Retas")) == 3, 10, "três linhas guardadas")
    with s.passo("Apagar Tudo pergunta antes e apaga depois"):
        abre_menu(s, janela)
        s.tecla("u")
        s.espera_janela("^Pergunta$", 15)
        assert len(registros(s, "Objetos-Retas")) == 3, "apagou antes da resposta"
        s.responde_caixa("^Sim$")
        espera(lambda: s.config("Objetos-Retas", "IBOV-") is None, 10, "as linhas apagadas do armazém")
        assert s.config("Objetos-Ult", "IBOV-") is None
        s.captura_janela(janela, "sem-desenhos")
    with s.passo("fechar"):
        fecha_programa(s, janela)
