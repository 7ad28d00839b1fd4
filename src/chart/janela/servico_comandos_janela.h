#pragma once
// What a chart window asks of the menu container: the chart keys, the study
// search's index and the command of a search row, the custom-study menus
// built at its start, the pressed toolbar buttons. The menus folder
// implements it and registers it; each chart window takes it from the
// registry when it is built (the program does not start without it). The
// menus' plain commands the window runs are registered commands
// (ids_comandos_janela.h).
#include <string>
#include <utility>
#include <vector>

namespace qv {

class ServicoComandosJanela {
 public:
  static constexpr const char* kNomeServico = "comandos";
  virtual ~ServicoComandosJanela() = default;
  // The window's keyboard shortcuts (TeclaFuncao).
  virtual void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) = 0;
  // The keys of those shortcuts: Windows key code and Shift 1, Ctrl 2, Alt 4.
  virtual std::vector<std::pair<int, int>> TeclasDeAtalho() { return {}; }
  // The fixed half of the study search's index (BDEstudos(0)): items "name|
  // menu path|id", each closed by "£".
  virtual std::string MontaIndiceFuncoes() = 0;
  // A row of the study search list chosen in window `janela`: the command
  // its id stands for, as its menu item runs it.
  virtual void ExecutaIdBusca(int janela, long id) = 0;
  // The start-up's custom-study menus (built in window 1; later windows
  // offer "Mostrar Estudos Personalizados" instead): the custom half of the
  // window's search index (BDEstudos(1)).
  virtual std::string MenusEstPersInicio(int janela) = 0;
  // The pressed state of the drawing-tool and study buttons: the keys whose
  // menu items are checked now.
  virtual std::vector<std::string> BotoesMarcados() = 0;
};

}  // namespace qv
