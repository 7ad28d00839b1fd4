#pragma once
// The dialogs on screen, over QMessageBox, QInputDialog and QFileDialog.
// Without a QApplication (a tool or test that has none) nothing is shown and
// every call gives the cancel answer.
#include <memory>
#include <string>
#include <string_view>

#include "platform/dialogos.h"

class QMessageBox;

namespace qv {

class DialogosQt : public Dialogos {
 public:
  RespostaMsg Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes,
                       IconeMsg icone, int botaoPadrao) override;
  std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                     std::string_view padrao) override;
  std::string AbreArquivo(std::string_view titulo, std::string_view filtro,
                          std::string_view pasta) override;
  std::string SalvaArquivo(std::string_view titulo, std::string_view filtro,
                           std::string_view pasta, std::string_view nomeSugerido) override;
};

// A Windows file filter ("Layout (*.zbl)|*.zbl|Todos|*.*") in Qt's form
// ("Layout (*.zbl);;Todos (*)"). Patterns separated by ";" become blank
// separated; "*.*", which matches every file on Windows, becomes "*"; a
// description's own "(...)" is replaced by the real patterns, since Qt takes
// the patterns from there. An empty filter stays empty (every file).
std::string FiltroParaQt(std::string_view filtroWindows);

// The extension a save dialog adds to a name typed without one while the
// filter's file type number `tipo` (from 0) is chosen: that of the type's first
// pattern when it names a single extension ("*.esp" -> "esp"), else none
// ("*.*", "*", "img*.png", a type the filter lacks).
std::string ExtensaoPadrao(std::string_view filtroWindows, size_t tipo = 0);

// The path a save dialog gives back while type `tipo` is chosen: kept when its
// name ends in an extension some type of the filter names, else with the
// type's ExtensaoPadrao appended (the chosen type decides the file's format).
std::string ComExtensaoDoTipo(std::string_view caminho, std::string_view filtroWindows, size_t tipo);

// The box Mensagem shows, built but not shown (tests inspect it), and the
// answer of a box after it closed.
std::unique_ptr<QMessageBox> MontaCaixaMensagem(std::string_view texto, std::string_view titulo,
                                                BotoesMsg botoes, IconeMsg icone, int botaoPadrao);
RespostaMsg RespostaDaCaixa(const QMessageBox& caixa, BotoesMsg botoes);

// CR LF (and a lone CR) as the "\n" line break Qt shows.
std::string QuebrasParaQt(std::string_view texto);

}  // namespace qv
