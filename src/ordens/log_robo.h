#pragma once
// The robot logs: every order the program refuses or fails to deliver,
// whoever sent it (a strategy robot, a click order, a signal action), leaves
// a text file in today's robot folder under a name that says what happened.
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// "dd/mm/yyyy hh:mm:ss", as the logs write the time.
std::string DataHoraRegional(const DataHora& a);

// A robot log's path in today's day folder (made with its parents): the
// event prefix, the window, ") Dadu Dudidor . ", the name (no folder
// separators), two blanks, the date and time with "-" and "." as
// separators, a blank, the seconds since midnight and ".txt".
std::string CaminhoLogRobo(const Relogio& relogio, std::string_view prefixo, int janela, std::string_view nome);

}  // namespace qv
