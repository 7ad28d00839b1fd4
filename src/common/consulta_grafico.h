#pragma once
// What the shared utilities need to know of chart window 1 of the process,
// asked through hooks that the chart window plugs in when it loads (the chart
// lives in a folder above this one). Until it does, and after it unplugs them
// with an empty function, the answers are those of a process with no chart:
// no auxiliary pane shown, no symbol.
#include <functional>
#include <string>

namespace qv {

// True when auxiliary pane `painel` (0 to 2) of chart window 1 is placed on
// screen.
void DefineConsultaPainelVisivel(std::function<bool(int painel)> consulta);
bool PainelVisivel(int painel);

// The symbol of the chart loaded in chart window 1.
void DefineConsultaSimboloGrafico(std::function<std::string()> consulta);
std::string SimboloGrafico();

}  // namespace qv
