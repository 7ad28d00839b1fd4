"""Steps the layout scenarios share: a path typed into the file dialogs of
"Salvar Layout" and "Abrir Layout"."""
from quorvex_e2e import escolhe_menu


def no_dialogo(s, titulo, caminho):
    """Types the whole path into the file dialog's name box and confirms."""
    s.espera_janela(f"^{titulo}$", 15)
    s.espera_foco(classe="QLineEdit")
    s.tecla("ctrl+a")
    s.digita(caminho)
    s.tecla("Return")
    s.espera_sem_janela(f"^{titulo}$")


def salva_layout(s, janela, arquivo):
    """File > "Salvar Layout" to `arquivo` (its ".zbl" added by the
    program), and the success message answered."""
    escolhe_menu(s, janela, 0, "mnuArquivo3")
    no_dialogo(s, "Salvar Layout", arquivo[:-4] if arquivo.endswith(".zbl") else arquivo)
    s.espera_janela("^Sucesso$", 15)
    s.espera_controle(titulo="^Sucesso$", texto="Layout salvo com sucesso em:")
    s.responde_caixa("^OK$", "^Sucesso$")


def abre_layout(s, janela, arquivo):
    """File > "Abrir Layout" of `arquivo`."""
    escolhe_menu(s, janela, 0, "mnuArquivo2")
    no_dialogo(s, "Abrir Layout", arquivo)
