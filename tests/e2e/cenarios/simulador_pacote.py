"""The trade-filter simulator's own tools, on line, over the search's
trades of PETR4 with MACD: a month and a weekday ticked from the keyboard
and a stop gain typed; "Corta Data" proposes the last trade's entry and a
cut before it leaves trades out, an emptied box puts them back; "APLICAR"
puts the stop and the weekday on chart window 1's strategy, which the
strategy window then shows, and with a stop that is no number applies
nothing; the package button, cancelled, writes nothing and says so, and
then writes the simulation as an MLP package; opened again from the strategy window's "Abrir MLP Anterior",
the simulator shows the same tables, stop and ticks."""
import os
import re
import shutil

from estrategia_e2e import TITULO
from quorvex_e2e import digita_caminho, escolhe_menu, espera
from simulador_e2e import SIMULADOR, abre_pela_busca, linhas, marca_linha, tabela, total


def marca_mlp(s):
    s.espera_janela(TITULO, 15)
    s.clica(nome="lblForm4", titulo=TITULO)
    c = s.espera_controle(nome="chkMLP", titulo=TITULO)
    if not c.marcado:
        s.aponta(c.x + 8, c.y + c.altura // 2)
        s.xdotool("click", 1)
    s.espera_controle(nome="chkMLP", titulo=TITULO, marcado=True)


def pergunta(s, titulo, texto, nome):
    """The box titled `titulo` with its text, photographed and answered."""
    s.espera_janela(f"^{titulo}$", 15)
    s.espera_controle(titulo=f"^{titulo}$", texto=texto)
    foto = s.captura(nome)
    return foto


def cenario(s):
    fotos = {}
    with s.passo("on-line: PETR4 com MACD, procurado com a opção MLP: o simulador"):
        janela, simulador = abre_pela_busca(s)
        resultado, operacoes = total(s)
    with s.passo("um mês e a segunda-feira marcados, um Stop Gain de 0,5"):
        marca_linha(s, 3, 0)
        espera(lambda: linhas(tabela(s, 3))[0][2] == "0", 30, "o primeiro mês sem operações")
        semana = linhas(tabela(s, 4, texto=r"^\d;"))
        assert semana[0][0] == "2", semana
        marca_linha(s, 4, 0)
        espera(lambda: linhas(tabela(s, 4))[0][2] == "0", 30, "a segunda-feira sem operações")
        s.clica(nome="txtGain", titulo=SIMULADOR)
        s.espera_foco(nome="txtGain")
        s.tecla("ctrl+a")
        s.digita("0,5")
        antes = tabela(s, 3).texto
        s.clica(nome="cmdMLP", titulo=SIMULADOR)
        espera(lambda: tabela(s, 3).texto != antes, 30, "as tabelas refeitas com o stop")
        meses = tabela(s, 3).texto
        anos = tabela(s, 1).texto
    with s.passo('"Corta Data": a última entrada proposta; um corte antes dela tira operações; vazio, voltam'):
        s.clica(nome="cmdCortaData", titulo=SIMULADOR)
        s.espera_janela("^Corta Data$", 15)
        caixa = espera(lambda: s.procura(classe="QLineEdit", titulo="^Corta Data$"), 10, "a caixa do corte")[0]
        proposta = caixa.texto
        assert re.fullmatch(r"\d{12}", proposta), proposta
        fotos["simulador_corta_data.png"] = s.captura("corta_data")
        s.tecla("ctrl+a")
        s.digita(proposta[:4] + "0101")
        s.tecla("Return")
        s.espera_sem_janela("^Corta Data$")
        s.espera_controle(nome="lblMLP", titulo=SIMULADOR, texto=f" - CORTA {proposta[:4]}0101.0101")
        espera(lambda: tabela(s, 1).texto != anos, 30, "as operações depois do corte fora")
        s.clica(nome="cmdCortaData", titulo=SIMULADOR)
        s.espera_janela("^Corta Data$", 15)
        espera(lambda: s.procura(classe="QLineEdit", titulo="^Corta Data$"), 10, "a caixa do corte")
        s.tecla("ctrl+a")
        s.tecla("BackSpace")
        s.tecla("Return")
        s.espera_sem_janela("^Corta Data$")
        espera(lambda: tabela(s, 1).texto == anos, 30, "todas as operações de volta")
        assert "CORTA" not in s.espera_controle(nome="lblMLP", titulo=SIMULADOR).texto
    with s.passo('"APLICAR": o stop e a segunda-feira na estratégia do gráfico 1'):
        s.clica(nome="cmdAplicar", titulo=SIMULADOR)
        fotos["simulador_aplicar_pergunta.png"] = pergunta(
            s, "Pergunta", r"^Deseja aplicar o Stop Gain \(0,5\) e Loss \(0\)", "aplicar_pergunta")
        s.responde_caixa("^Sim$", "^Pergunta$")
        fotos["simulador_aplicar_sucesso.png"] = pergunta(
            s, "Informação", r"^Filtros aplicado com sucesso, confira as configurações no Gráfico 1", "aplicar_sucesso")
        s.responde_caixa("^OK$", "^Informação$")
    with s.passo('"APLICAR" com um Loss que não é número: nada aplicado, a caixa dita'):
        s.clica(nome="txtLoss", titulo=SIMULADOR)
        s.espera_foco(nome="txtLoss")
        s.tecla("ctrl+a")
        s.digita("x")
        s.clica(nome="cmdAplicar", titulo=SIMULADOR)
        pergunta(s, "Pergunta", r"Loss \(x\)", "aplicar_invalido_pergunta")
        s.responde_caixa("^Sim$", "^Pergunta$")
        fotos["simulador_aplicar_invalido.png"] = pergunta(
            s, "Advertência", r"^Valor inválido no Stop Loss: \"x\"", "aplicar_invalido")
        s.responde_caixa("^OK$", "^Advertência$")
        s.clica(nome="txtLoss", titulo=SIMULADOR)
        s.espera_foco(nome="txtLoss")
        s.tecla("ctrl+a")
        s.digita("0")
    with s.passo("o pacote salvo: a pergunta, o nome proposto, o sucesso"):
        pacote = os.path.join(s.home, "Arquivos", "petr4_simulado.mlp")
        # Cancel in the dialog: nothing written, the failure told.
        s.clica(nome="cmdSalvar", titulo=SIMULADOR)
        pergunta(s, "Pergunta", r"^Deseja Salvar este MLP\?", "cancela_pergunta")
        s.responde_caixa("^Sim$", "^Pergunta$")
        s.espera_janela("^Salvar$", 30)
        s.tecla("Escape")
        fotos["simulador_salvar_falha.png"] = pergunta(s, "Advertência", "^O MLP não foi salvo$", "salvar_falha")
        s.responde_caixa("^OK$", "^Advertência$")
        assert not [n for n in os.listdir(os.path.join(s.home, "Arquivos")) if n.endswith(".mlp")]
        s.clica(nome="cmdSalvar", titulo=SIMULADOR)
        fotos["simulador_salvar_pergunta.png"] = pergunta(s, "Pergunta", r"^Deseja Salvar este MLP\?", "salvar_pergunta")
        s.responde_caixa("^Sim$", "^Pergunta$")
        s.espera_janela("^Salvar$", 30)
        fotos["simulador_salvar_dialogo.png"] = s.captura("salvar_dialogo")
        digita_caminho(s, "Salvar", pacote[:-4])
        fotos["simulador_salvar_sucesso.png"] = pergunta(s, "Sucesso", "^MLP salvo com sucesso$", "salvar_sucesso")
        s.responde_caixa("^OK$", "^Sucesso$")
        with open(pacote, "rb") as f:
            texto = f.read().decode("latin-1")
        assert texto.startswith("[LAYOUT]") and texto.endswith("[HIST]MA==[/HIST]\r\n"), texto[-60:]
        fotos["simulador_pacote_salvo.png"] = s.captura_janela(simulador, "simulador_pacote_salvo")
    with s.passo("fechado o simulador, a janela de estratégia mostra o stop aplicado"):
        s.fecha_pelo_x(simulador)
        s.espera_sem_janela(SIMULADOR)
        janela = s.espera_janela(r"^PETR4 \(D\) - ", 15)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        s.clica(nome="lblForm1", titulo=TITULO)
        s.espera_controle(nome="txtStop0", titulo=TITULO, texto="^0,50$")
        fotos["estrategia_stop_aplicado.png"] = s.captura("estrategia_stop_aplicado")
    with s.passo('"Abrir MLP Anterior": o simulador com as mesmas tabelas, stop e marcas'):
        marca_mlp(s)
        s.clica(s.espera_controle(nome="cmdAbrirMLP", titulo=TITULO, na_tela=True))
        digita_caminho(s, "Abrir", pacote)
        simulador = s.espera_janela(SIMULADOR, 90)
        s.espera_controle(nome="txtGain", titulo=SIMULADOR, texto="^0,5$")
        espera(lambda: tabela(s, 3).texto == meses, 30, "a tabela de meses do pacote")
        assert tabela(s, 1).texto == anos
        assert linhas(tabela(s, 4))[0][2] == "0", tabela(s, 4).texto
        fotos["simulador_pacote_reaberto.png"] = s.captura_janela(simulador, "simulador_pacote_reaberto")
    capturas = s.pasta_capturas_docs()
    if capturas:
        for nome, origem in fotos.items():
            shutil.copy(origem, os.path.join(capturas, nome))
