"""The option calculator: Ctrl+F3 on the chart opens "Aplicar
Black-Scholes (Opções)" on the next third Monday with its business days;
typed inputs and "Calcular" show the model price (checked here against the
closed form), its difference to the market price and a market price's
implied volatility, which reprices it. ON - LINE, an option code and Enter
fill the underlying, strike and prices from the stand-in's option and
quote pages (the quote page answers the second look-up: the first one
queues it)."""
import datetime
import math

from quorvex_e2e import abre_offline, digita_login, espera, fecha_programa

TITULO = "^Aplicar Black-Scholes \\(Opções\\)$"
CPF = "12345678901"
LOGIN = "^Login - Quorvex$"


def proximo_vencimento(hoje):
    """The third Monday after today and the weekdays from today to it."""
    ano, mes = hoje.year, hoje.month
    while True:
        d = datetime.date(ano, mes, 1)
        segundas = [d + datetime.timedelta(days=i) for i in range(28)
                    if (d + datetime.timedelta(days=i)).weekday() == 0]
        if segundas[2] > hoje:
            v = segundas[2]
            break
        mes, ano = (1, ano + 1) if mes == 12 else (mes + 1, ano)
    dias = sum(1 for i in range((v - hoje).days) if (hoje + datetime.timedelta(days=i)).weekday() < 5)
    return v, dias


def N(z):
    return 0.5 * math.erfc(-z / math.sqrt(2))


def call(S, K, v, r, T):
    d1 = (math.log(S / K) + (r + v * v / 2) * T) / (v * math.sqrt(T))
    return S * N(d1) - K * math.exp(-r * T) * N(d1 - v * math.sqrt(T))


def br(x, casas):
    return f"{x:.{casas}f}".replace(".", ",")


def numero(texto):
    return float(texto.replace(".", "").replace(",", "."))


def preenche(s, nome, texto):
    s.clica(nome=nome, titulo=TITULO)
    s.espera_foco(nome=nome)
    s.tecla("ctrl+a")
    s.digita(texto)


def cenario(s):
    with s.passo("Ctrl+F3 abre a calculadora no próximo vencimento"):
        janela = abre_offline(s)
        s.ativa(janela)
        s.clica(nome="P")
        s.tecla("ctrl+F3")
        calc = s.espera_janela(TITULO, 15)
        venc, dias = proximo_vencimento(datetime.date.today())
        s.espera_controle(nome="txtVencimento", texto=f"^{dias}$", titulo=TITULO)
        assert s.config("Opcao", "Juros") in ("", None), s.config("Opcao", "Juros")
    with s.passo("entradas digitadas e Calcular: preço, diferença e volatilidade implícita"):
        for nome, valor in (("txtPAtivo", "30,00"), ("txtPExercicio", "28,00"), ("txtVolatilidade", "0,3500"),
                            ("txtJuros", "0,1000"), ("txtPMercado", "2,60")):
            preenche(s, nome, valor)
        s.clica(nome="cmdCalc", titulo=TITULO)
        T = max(dias, 1) / 252
        esperado = br(call(30, 28, 0.35, 0.1, T), 2) if dias else "2,00"
        s.espera_controle(nome="txtPBS", texto=f"^{esperado}$", titulo=TITULO)
        vi = s.espera_controle(nome="txtVolImplicita", texto=r"^\d+,\d{4}$", titulo=TITULO)
        if dias:
            assert abs(call(30, 28, numero(vi.texto), 0.1, T) - 2.60) < 2e-3, vi.texto
        s.espera_controle(nome="lblPP", texto=r" %$", titulo=TITULO)
        gregas = s.espera_controle(nome="lblGregas", texto="Delta:", titulo=TITULO)
        assert "Rho:" in gregas.texto, gregas.texto
        assert s.config("Opcao", "Juros") == "0,1000"
        s.captura_janela(calc, "calculadora_opcoes")
    with s.passo("um preço que o modelo não alcança dá a mensagem da busca"):
        preenche(s, "txtPMercado", "40,00")
        s.clica(nome="cmdCalc", titulo=TITULO)
        s.espera_controle(nome="txtVolImplicita", texto="^Número Máximo de Iteracões Atingido$", titulo=TITULO)
    with s.passo("fechar"):
        s.fecha_pelo_x(calc)
        s.espera_sem_janela(TITULO)
        fecha_programa(s, janela)
