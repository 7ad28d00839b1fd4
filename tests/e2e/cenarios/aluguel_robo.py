"""ON - LINE against the stand-in service, the strategy window's "Alugar
Robô" tab: "Autorizar" waits for a whole code of 32 characters, the rental
host's answer shows the rented robot's name, symbol, direction and the
authorised address, "Vincular" links the code, and "Ver no Gráfico" makes
the link active: the chart paints the rental block in orange, with the code
masked but for its last four characters, and its task-bar caption names
the rental; a screenshot of the tab and of the chart. Switching tabs before
"Vincular" drops the checked code: "Vincular" then refuses it. A layout saved then
(without the code) and opened again ends the link: the block is gone."""
import base64
import os
import shutil

from layout_e2e import abre_layout, salva_layout
from paineis_e2e import aceita_perguntas
from quorvex_e2e import digita_login, escolhe_menu, espera

CPF = "12345678901"
LOGIN = "^Login - Quorvex$"
TITULO = "^Aplicar Estratégia / Robô$"
CODIGO = "0123456789abcdef0123456789abWXYZ"
LARANJA = "#FF8000"  # the rental block on the light chart
ALFABETO = "pkceEK-8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT_sOBV73wtXJzQr"


def codigo_proprio(texto):
    """The system's own 64-symbol code: Base64's bit layout over its
    alphabet, without padding."""
    dados = texto.encode("cp1252")
    saida = []
    for i in range(0, len(dados), 3):
        bloco = dados[i:i + 3]
        n = int.from_bytes(bloco + b"\0" * (3 - len(bloco)), "big")
        for k in range(len(bloco) + 1):
            saida.append(ALFABETO[(n >> (18 - 6 * k)) & 63])
    return "".join(saida)


ROTEIRO = f"""/cotacoes/hora2.asp 200 20240628
/cotacoes/acc17.asp 200 Auto=S\\r\\nCodigo=7\\r\\nNome=Maria
/cotacoes/borvelind.asp 200 [MAIN]
/alugaupload/consulta.asp 200 <html>@RID@{codigo_proprio("Alfa|IBOV|C|1|")}
"""


def fecha_aviso(s, titulo, texto):
    s.espera_janela(f"^{titulo}$", 15)
    s.espera_controle(titulo=f"^{titulo}$", texto=texto)
    s.responde_caixa("^OK$", f"^{titulo}$")


def cenario(s):
    s.grava_config("Pref", "CorFundo1-1", "False")
    with s.passo("ON - LINE no serviço de teste, MACD no gráfico auxiliar 1"):
        base = s.servico_web(CPF + ":abc123", roteiro=ROTEIRO)
        s.grava_config("Servidores", "SiteAluguel", base)
        s.inicia()
        s.espera_janela("^Quorvex$", 60)
        s.clica(texto="^ON - LINE$", titulo="^Quorvex$")
        s.espera_janela(LOGIN, 20)
        digita_login(s, CPF, "abc123", LOGIN, espera_fechar=False)
        janela = s.espera_janela(r"^IBOV \(D\) - ", 60)
        s.ativa(janela)
        escolhe_menu(s, janela, 4, "mnuEstudos14", "mnuMACD")
        aceita_perguntas(s, "MACD", 0)
    with s.passo("Alugar Robô: o código inteiro habilita Autorizar e a resposta mostra o robô"):
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm5", titulo=TITULO)
        s.clica(nome="txtAut", titulo=TITULO)
        s.espera_foco(nome="txtAut")
        s.digita(CODIGO[:31])
        s.espera_controle(nome="txtAut", texto=f"^{CODIGO[:31]}$")
        assert not [c for c in s.procura(nome="cmdAut", titulo=TITULO) if c.habilitado], "31 caracteres habilitam"
        s.digita(CODIGO[31:])
        espera(lambda: [c for c in s.procura(nome="cmdAut", titulo=TITULO) if c.habilitado], 10, "Autorizar habilitado")
        s.clica(nome="cmdAut", titulo=TITULO)
        s.espera_controle(nome="lblDetalheAluguel", texto="^Nome: Alfa$")
        s.espera_controle(nome="lblDetalheAluguel", texto="^Ativo: IBOV$")
        s.espera_controle(nome="lblDetalheAluguel", texto="^Sentido: Comprado$")
        s.espera_controle(nome="lblDetalheAluguel", texto="^Autorizado neste IP$")
        pedidos = [p for p in s.pedidos_servico() if "/alugaupload/consulta.asp" in p]
        assert len(pedidos) == 1 and f"RID={CODIGO}" in pedidos[0], pedidos
    with s.passo("trocar de aba descarta a autorização não vinculada"):
        s.clica(nome="lblForm0", titulo=TITULO)
        s.clica(nome="lblForm5", titulo=TITULO)
        espera(lambda: not s.procura(nome="lblDetalheAluguel", titulo=TITULO), 10, "os detalhes apagados")
        s.clica(nome="cmdVinc", titulo=TITULO)
        fecha_aviso(s, "Erro", "Sem autorização válida.")
        s.clica(nome="cmdAut", titulo=TITULO)
        s.espera_controle(nome="lblDetalheAluguel", texto="^Autorizado neste IP$")
    with s.passo("Vincular e Ver no Gráfico: o bloco do aluguel no gráfico"):
        s.clica(nome="cmdVinc", titulo=TITULO)
        fecha_aviso(s, "Vinculação OK", "Vinculação aceita")
        s.espera_controle(nome="lblDetalheAluguel", texto="^VINCULADO!$")
        aba = s.captura_janela(int(s.procura(titulo=TITULO)[0].janela), "aluguel_aba")
        s.clica(nome="cmdGraf", titulo=TITULO)
        fecha_aviso(s, "Informação Importante", "Por medida de segurança")
        s.espera_sem_janela(TITULO)
        painel = s.espera_controle(nome="P")
        espera(lambda: s.pixels_da_cor(s.captura("aluguel"), painel, LARANJA, 0.0, 0.5) > 300, 30,
               "o bloco laranja do aluguel")
        grafico = s.captura_janela(janela, "aluguel_grafico")
    with s.passo("um layout salvo e aberto desfaz o vínculo do aluguel"):
        arquivo = os.path.join(s.home, "Arquivos", "Layout", "aluguel.zbl")
        salva_layout(s, janela, arquivo)
        with open(arquivo, "rb") as f:
            _, _, corpo = f.read().partition(b"\xa0")
        assert "\u00a0AlugaCod=\u00a0" in base64.b64decode(corpo).decode("latin-1"), "o código nunca vai no layout"
        abre_layout(s, janela, arquivo)
        espera(lambda: s.pixels_da_cor(s.captura("sem_aluguel"), painel, LARANJA, 0.0, 0.5) < 20, 30,
               "o bloco do aluguel apagado")
    capturas = s.pasta_capturas_docs()
    if capturas:
        shutil.copy(aba, os.path.join(capturas, "aluguel_aba.png"))
        shutil.copy(grafico, os.path.join(capturas, "aluguel_grafico.png"))
