#pragma once
// What a chart window asks of the menu container's commands: the ticker
// box's suggestions, the chart keys and toolbar buttons, the study search,
// the run-time menus built at its start. The menus folder implements it and
// registers it; each chart window takes it from the registry when it is
// built (the program does not start without it).
#include <string>
#include <utility>
#include <vector>

namespace qv {

class ServicoComandosJanela {
 public:
  static constexpr const char* kNomeServico = "comandos";
  virtual ~ServicoComandosJanela() = default;
  // FiltraSugestoes: the suggestion list follows the text typed so far.
  virtual void FiltraSugestoes(int janela, const std::string& prefixo) = 0;
  // The window's keyboard shortcuts (TeclaFuncao).
  virtual void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) = 0;
  // The keys of those shortcuts: Windows key code and Shift 1, Ctrl 2, Alt 4.
  virtual std::vector<std::pair<int, int>> TeclasDeAtalho() { return {}; }
  // The fixed half of the study search's index (BDEstudos(0)): items "name|
  // menu path|id", each closed by "£".
  virtual std::string MontaIndiceFuncoes() = 0;
  // Every window load: the default Fibonacci line settings, written when
  // the store has none.
  virtual void PadraoFibos() = 0;
  // A key in the study search box: a process whose custom-study menus are
  // not built yet builds them first, so the search finds its studies.
  virtual void TeclaBuscaEstudos() = 0;
  // A row of the study search list chosen in window `janela`: the command
  // its id stands for, as its menu item runs it.
  virtual void ExecutaIdBusca(int janela, long id) = 0;
  // The start-up's run-time menus: the ticker's index and symbol lists
  // (after progress 35) and the custom studies (built in window 1; later
  // windows offer "Mostrar Estudos Personalizados" instead). The latter
  // gives the custom half of the window's search index (BDEstudos(1)).
  virtual void MontaMenuListas() = 0;
  virtual std::string MenusEstPersInicio(int janela) = 0;
  // A button of the toolbar of the chart window in slot `slot` (JanGraf):
  // the command of its key.
  virtual void BotaoFerr(int slot, const std::string& chave) = 0;
  // The pressed state of the drawing-tool and study buttons: the keys whose
  // menu items are checked now.
  virtual std::vector<std::string> BotoesMarcados() = 0;
};

}  // namespace qv
