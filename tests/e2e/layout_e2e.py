"""Steps the layout scenarios share: a path typed into the file dialogs of
"Salvar Layout" and "Abrir Layout"."""
from quorvex_e2e import digita_caminho, escolhe_menu


def salva_layout(s, janela, arquivo):
    """File > "Salvar Layout" to `arquivo` (its ".zbl" added by the
    program), and the success message answered."""
    escolhe_menu(s, janela, 0, "mnuArquivo3")
    digita_caminho(s, "Salvar Layout", arquivo[:-4] if arquivo.endswith(".zbl") else arquivo)
    s.espera_janela("^Sucesso$", 15)
    s.espera_controle(titulo="^Sucesso$", texto="Layout salvo com sucesso em:")
    s.responde_caixa("^OK$", "^Sucesso$")


def abre_layout(s, janela, arquivo):
    """File > "Abrir Layout" of `arquivo`."""
    escolhe_menu(s, janela, 0, "mnuArquivo2")
    digita_caminho(s, "Abrir Layout", arquivo)
