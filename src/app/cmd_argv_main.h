#pragma once
// The command line of a chart-window process. The first process takes none;
// a further window process gets one argument, "<n>,<opening key>" (see
// ArgumentoJanela), and finds its session under the key in the settings
// store; a second start of the program file that hands over to the next
// window gets a single blank.
//
// No session value is ever read from the command line: an argument in any
// other form is taken for no argument at all.
#include <string>
#include <vector>

namespace qv {

struct ArgumentosJanela {
  // The opening key of the process (its progress key), empty without one.
  std::string ArgJanela;
  // The window number the argument names; 0 without one.
  int NumJanela = 0;
  // The session text taken over (the hidden window's tag); empty when the
  // key held none: the process then keeps its own defaults.
  std::string textoSessao;
};

// Reads the arguments (the program's name first) and, for a window-process
// argument, takes the session text stored under its key, deletes it, and
// sets every value it carries into SessaoAtual().
ArgumentosJanela CmdArgv_Main(const std::vector<std::string>& argumentos);

}  // namespace qv
