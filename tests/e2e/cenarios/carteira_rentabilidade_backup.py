"""The portfolio window's Rentabilidade tab and its local backup: F2 on the
off-line chart opens a portfolio an earlier session left (two closed
operations and a deposit); the tab tells the figures are approximate and
shows the monthly table and the bars of the months with sales (a gain and a
loss); a backup is made from the configuration tab, a row of the history is
removed, the backup is restored (the window closes without the closing
question) and, opened again, the row is back."""
import contextlib
import os
import sqlite3
import zipfile

from quorvex_e2e import abre_offline, digita_caminho, espera, fecha_programa

TITULO = "^Carteira de Ativos - Quorvex$"
ALTURA_LINHA = 20  # the grids' rows, 300 twips


def prepara_carteira(s):
    os.makedirs(s.home, exist_ok=True)
    with contextlib.closing(sqlite3.connect(os.path.join(s.home, "borcart.mdb"))) as c, c:
        c.execute("CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)")
        c.execute("INSERT INTO tblCorret VALUES ('Corretora Teste', '1500', '0', 1)")
        c.execute("CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)")
        c.execute("INSERT INTO tblOpcoes VALUES ('200', '300', '2000', '1500', '20000')")
        c.execute("CREATE TABLE tblAplic (Data TEXT, Valor TEXT, Aplic INTEGER)")
        c.execute("INSERT INTO tblAplic VALUES ('20250101', '1000000', 1)")
        c.execute("CREATE TABLE tblCart (AN INTEGER, Vendido INTEGER, Corret TEXT, Ativo TEXT, Data1 TEXT, "
                  "Hora1 TEXT, Qtde1 TEXT, Preco1 TEXT, Total1 TEXT, Data2 TEXT, Hora2 TEXT, Qtde2 TEXT, "
                  "Preco2 TEXT, Total2 TEXT, Ajuste TEXT, Custo TEXT, Result TEXT, Rentab TEXT, Oper TEXT, "
                  "IR TEXT, Fechado INTEGER)")
        # 55 days held for 55,00; a loss of 40,00 closed in February.
        c.execute("INSERT INTO tblCart VALUES (1, 0, 'Corretora Teste', 'PETR4', '20250115', '10:00', '100', "
                  "'100000', '10000000', '20250310', '10:00', '100', '105500', '10550000', '0', '0', '550000', "
                  "'550', 'Normal', '110000', 1)")
        c.execute("INSERT INTO tblCart VALUES (2, 0, 'Corretora Teste', 'VALE3', '20250205', '10:00', '100', "
                  "'200000', '20000000', '20250220', '10:00', '100', '196000', '19600000', '0', '0', '-400000', "
                  "'-200', 'Normal', '-80000', 1)")


def fechadas(s):
    return s.consulta("borcart.mdb", "SELECT AN, Ativo FROM tblCart WHERE Fechado = 1 ORDER BY AN")


def ok_da_mensagem(s, titulo, texto):
    s.espera_controle(texto=texto, titulo=f"^{titulo}$", tempo=20)
    s.responde_caixa("^OK$", f"^{titulo}$")


def sim_da_pergunta(s, titulo, texto):
    s.espera_controle(texto=texto, titulo=f"^{titulo}$", tempo=20)
    s.responde_caixa("^Sim$", f"^{titulo}$")


def abre_carteira(s, janela):
    s.ativa(janela)
    s.clica(nome="P")
    s.espera_foco(nome="P")
    s.tecla("F2")
    carteira = s.espera_janela(TITULO, 20)
    s.espera_controle(nome="fgrCart0", na_tela=True)
    return carteira


def aba(s, k, pagina):
    s.clica(nome=f"lblForm{k}")
    s.espera_controle(nome=pagina, na_tela=True)


def cenario(s):
    backup = os.path.join(s.home, "Backup", "minha_carteira.bku")
    with s.passo("gráfico OFF - LINE do IBOV, com uma carteira já usada"):
        prepara_carteira(s)
        janela = abre_offline(s)
    with s.passo("F2 abre a carteira"):
        carteira = abre_carteira(s, janela)
        s.alterna_maximizada(carteira)
        espera(lambda: s.maximizada(carteira), 15, "a carteira maximizada")
    with s.passo("Rentabilidade: o aviso, a tabela mensal e as barras dos meses com vendas"):
        s.clica(nome="lblForm3")
        ok_da_mensagem(s, "Informação", "^ATENÇÃO!")
        lista = s.espera_controle(nome="lvwAtivos", na_tela=True)
        grafico = s.espera_controle(nome="graRent", na_tela=True)
        assert lista.largura > 100 and grafico.largura > 100, (lista, grafico)

        def barras():
            png = s.captura("rentabilidade")
            return s.pixels_da_cor(png, grafico, "#008000") > 20 and s.pixels_da_cor(png, grafico, "#ff0000") > 20

        espera(barras, 15, "uma barra verde (março) e uma vermelha (fevereiro)")
    with s.passo("Configuração: uma aplicação digitada e uma corretora salva"):
        aba(s, 2, "txtAplic")
        s.clica(nome="txtAplic")
        s.espera_foco(nome="txtAplic")
        s.digita("2.500,50")
        s.tecla("Return")
        ok_da_mensagem(s, "Sucesso", "^Aplicação salva com sucesso\\.$")
        espera(lambda: s.consulta("borcart.mdb", "SELECT Valor FROM tblAplic ORDER BY Data") == [("1000000",), ("250050",)],
               10, "a aplicação gravada")
        s.clica(nome="txtCorretora")
        s.espera_foco(nome="txtCorretora")
        s.digita("Agil Invest")
        s.tecla("Tab")
        s.digita("15,5")
        s.tecla("Return")
        ok_da_mensagem(s, "Sucesso", "^Corretora salva com sucesso\\.$")
        espera(lambda: ("Agil Invest", "1550", "0", 1) in s.consulta("borcart.mdb", "SELECT * FROM tblCorret"), 10,
               "a corretora gravada")
    with s.passo("Configuração: backup local"):
        aba(s, 2, "cmdBUP")
        s.espera_controle(nome="lvwCorret", na_tela=True)
        s.espera_controle(nome="txtEmolDTopc", texto="^0,0450$")  # the option fee's default, stored
        s.captura("configuracao")
        s.clica(nome="cmdBUP")
        digita_caminho(s, "Cria Backup Local", backup)
        ok_da_mensagem(s, "Sucesso", "^Backup realizado com sucesso\\.$")
        assert os.path.getsize(backup) > 0
        espera(lambda: s.config("Backup", "Arquivo") == "minha_carteira.bku", 10, "o nome do último backup")
    with s.passo("Histórico: remover a primeira linha"):
        aba(s, 1, "fgrCart1")
        g = s.espera_controle(nome="fgrCart1", na_tela=True)
        s.aponta(g.x + 20, g.y + ALTURA_LINHA + ALTURA_LINHA // 2)
        s.xdotool("click", "1")
        s.clica(nome="cmdRem2")
        sim_da_pergunta(s, "Remover Linha", "^Tem certeza que deseja excluir a linha")
        espera(lambda: fechadas(s) == [(1, "VALE3")], 15, "a linha removida e a outra renumerada")
    with s.passo("Configuração: um zip sem o banco não é recuperado e nada muda"):
        vazio = os.path.join(s.tmp, "vazio.zip")
        with zipfile.ZipFile(vazio, "w") as z:
            z.writestr("pasta/leia.txt", "sem carteira")
        aba(s, 2, "cmdRBupLoc")
        s.clica(nome="cmdRBupLoc")
        digita_caminho(s, "Recupera Backup", vazio)
        sim_da_pergunta(s, "Atenção", "^Atenção, alterações que eventualmente")
        ok_da_mensagem(s, "Advertência", "^Não há backup para recuperar no arquivo selecionado\\.$")
        s.espera_janela(TITULO)
        assert fechadas(s) == [(1, "VALE3")], fechadas(s)
    with s.passo("Configuração: recuperar o backup; a janela fecha sem a pergunta do backup"):
        aba(s, 2, "cmdRBupLoc")
        s.clica(nome="cmdRBupLoc")
        digita_caminho(s, "Recupera Backup", backup)
        sim_da_pergunta(s, "Atenção", "^Atenção, alterações que eventualmente")
        ok_da_mensagem(s, "Sucesso", "^Backup restaurado com sucesso\\.$")
        s.espera_sem_janela(TITULO)
        assert not s.procura(texto="^Deseja fazer um backup local")
        espera(lambda: fechadas(s) == [(1, "PETR4"), (2, "VALE3")], 15, "as duas operações de volta")
    with s.passo("a carteira reaberta mostra a linha de volta no histórico"):
        carteira = abre_carteira(s, janela)
        # The restore closed it without storing its placement.
        s.alterna_maximizada(carteira)
        espera(lambda: s.maximizada(carteira), 15, "a carteira maximizada")
        aba(s, 1, "fgrCart1")
        s.captura("carteira_backup_restaurado")
    with s.passo("Gráfico da Carteira: o gráfico recebe CART e a carteira fecha"):
        aba(s, 0, "cmdGraf")
        s.clica(nome="cmdGraf")
        s.espera_controle(texto="^Deseja fazer um backup local da sua Carteira de Ativos\\?")
        s.tecla("Return")
        s.espera_sem_janela(TITULO)
        s.espera_controle(nome="txtTicker", texto="^CART0$", titulo=r"^IBOV \(D\)")
    with s.passo("fechar"):
        fecha_programa(s, janela)
