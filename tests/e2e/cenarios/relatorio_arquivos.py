"""The files of the strategy report, each taken with the name the program
proposes: the trade spreadsheet's proposed name is the chart title without
the product's suffix (no "Quorvex", no site address), and it is written
under that name; the report picture, saved with the first type of the list
(JPEG) chosen, is a JPEG file with the ".jpg" extension although the
proposed name carries the time with dots."""
import glob
import os
import shutil

from estrategia_e2e import TITULO, liga_sar, marca
from quorvex_e2e import abre_offline, escolhe_menu, espera


def nome_proposto(s, titulo):
    """The text of the focused name box of the dialog titled `titulo`."""
    def caixa():
        lista = s.controles()
        f = next((c for c in lista if c.foco), None)
        if not f or f.classe != "QLineEdit" or not f.texto:
            return None
        return f if s._janela_propria(f, lista) in s.janelas(f"^{titulo}$") else None
    return espera(caixa, 15, f"o nome proposto em {titulo!r}").texto


def cenario(s):
    with s.passo("gráfico do IBOV com o Parabólico SAR comprando e vendendo"):
        janela = abre_offline(s)
        s.ativa(janela)
        liga_sar(s, janela)
        escolhe_menu(s, janela, 5, "mnuEstrategias0")
        s.espera_janela(TITULO, 15)
        marca(s, "chkCEst3")
        s.espera_controle(nome="chkCEst3", marcado=True)
        marca(s, "chkVEst3")
        s.espera_controle(nome="chkVEst3", marcado=True)
    with s.passo("Ver Relatório com a planilha: o nome proposto é o do gráfico"):
        s.clica(nome="lblForm4", titulo=TITULO)
        marca(s, "chkExcel")
        s.espera_controle(nome="chkExcel", titulo=TITULO, marcado=True)
        s.clica(nome="cmdRel", titulo=TITULO)
        s.espera_janela("^Salvar$", 60)
        nome = nome_proposto(s, "Salvar")
        assert nome.startswith("Estratégia - IBOV (D) - "), nome
        assert "Quorvex" not in nome and "/" not in nome and ":" not in nome, nome
        proposta = s.captura("nome_planilha")
        s.tecla("Return")
        s.espera_sem_janela("^Salvar$")
        planilha = os.path.join(s.home, "Arquivos", "Planilhas", nome + ".xls")
        espera(lambda: os.path.exists(planilha) and os.path.getsize(planilha) > 100, 15,
               f"a planilha {planilha!r} gravada")
        assert not s.janelas("^Erro"), s.titulos()
    with s.passo("Salvar a tela do relatório como JPEG, com o nome proposto"):
        s.espera_controle(titulo="^Quorvex Estratégia - ", nome="frmRel1", tempo=30)
        s.clica(nome="cmdSalvar", titulo="^Quorvex Estratégia - ")
        s.espera_janela("^Salvar$", 60)
        proposto = nome_proposto(s, "Salvar")
        assert proposto.startswith("Relatório de Estratégia "), proposto
        s.tecla("Return")
        s.espera_sem_janela("^Salvar$")
        s.espera_controle(titulo="^Sucesso$", texto="^Tela de relatório salva com sucesso.$")
        salva = s.captura("salva")
        capturas = s.pasta_capturas_docs()
        if capturas:
            shutil.copy(proposta, os.path.join(capturas, "relatorio_planilha_nome_proposto.png"))
            shutil.copy(salva, os.path.join(capturas, "relatorio_tela_salva.png"))
        s.responde_caixa(titulo="^Sucesso$")
        gravadas = glob.glob(os.path.join(s.home, "Arquivos", "Relatório de Estratégia *"))
        assert [os.path.basename(g) for g in gravadas] == [proposto + ".jpg"], gravadas
        with open(gravadas[0], "rb") as f:
            assert f.read(3) == b"\xff\xd8\xff", "a JPEG file"
