#pragma once
// The study library of the custom-study editor: the list of the study files
// in Arquivos/Layout, and loading, saving, deleting, exporting and importing
// a study. Plain C++: it sees the editor window only through
// `JanelaBiblioteca` (the window's content as a `ConteudoEditor`) and talks
// to the user through `Dialogos`.
#include "customstudy/editor/conteudo_editor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Dialogos;

// What a saved or imported study needs of the rest of the program: the
// custom-study menus rebuilt (with the stored copies the runner reads), so
// the study is offered at once, and the open charts redrawn.
class ServicoMenusEstPers {
 public:
  virtual ~ServicoMenusEstPers() = default;
  virtual void ReconstroiMenus() = 0;
  virtual void RepintaGraficos() = 0;
};

// The program's menus service (not owned); nullptr while none is installed,
// and then a save or import only writes the file.
void DefineServicoMenusEstPers(ServicoMenusEstPers* servico);
ServicoMenusEstPers* ServicoMenusEstPersAtual();

// The editor window as the library sees it.
class JanelaBiblioteca {
 public:
  virtual ~JanelaBiblioteca() = default;
  virtual ConteudoEditor Conteudo() const = 0;
  // Sets the window to a study the way the user would (name list untouched).
  virtual void AplicaConteudo(const ConteudoEditor& c) = 0;
  virtual void LimpaEditor() = 0;
  virtual void DefineNomes(const std::vector<std::string>& nomes) = 0;
  virtual std::vector<std::string> Nomes() const = 0;
  virtual std::string NomeEstudo() const = 0;
  virtual void DefineNomeEstudo(const std::string& nome) = 0;
  virtual void DefineTipoEstudo(const std::string& texto) = 0;
  // A variable default (k = 0 to 3) the save asked for.
  virtual void DefineValorPadraoVar(int k, int16_t valor) = 0;
  // Focus on line k's "EDITAR" button (k = 0 to 3).
  virtual void FocaEditar(int k) = 0;
  // The editor's help page.
  virtual void AbreAjuda() = 0;
};

// The folder of the study files.
std::string PastaBiblioteca();

// The study names of the folder (files ending in exact ".esp", without it),
// sorted; nothing when no study file is there, and then the window's list
// stays as it was.
std::optional<std::vector<std::string>> NomesDaBiblioteca(const std::string& pasta);

// The classification label of a study, from its code in EstPersFlag.
std::string TextoClassificacao(std::string_view codigo);
std::string ClassificacaoDoEstudo(std::string_view nome);

// What the editor keeps when it is cleared: the step box, the level and
// number texts, the joining options, the name and its list.
ConteudoEditor ConteudoLimpo(const ConteudoEditor& atual);

// The operations of the window's list and buttons.
void ListaEstudos(JanelaBiblioteca& janela);
// The user chose the name shown in the name box.
void CarregaEstudo(JanelaBiblioteca& janela, Dialogos& d);
// "Gravar": true when the study file was written.
bool GravaEstudo(JanelaBiblioteca& janela, Dialogos& d, ServicoMenusEstPers* menus);
// "Excluir": true when the file was deleted.
bool ExcluiEstudo(JanelaBiblioteca& janela, Dialogos& d);
// "Exportar": true when the copy was written.
bool ExportaEstudo(JanelaBiblioteca& janela, Dialogos& d);
// "Importar": true when a study file came into the library.
bool ImportaEstudo(JanelaBiblioteca& janela, Dialogos& d, ServicoMenusEstPers* menus);

}  // namespace qv
