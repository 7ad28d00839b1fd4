#pragma once
// The recent-symbols record: every load ends by counting what the window now
// shows in tblSugest of the support database (symbol, description, period
// code, window number, accesses, last day), which the suggestion lists read.
// A lookup in the table that takes two clock seconds or more empties it, so
// the table never grows until loads become slow.
#include "chart/carga/estado_grafico.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class ProgramaDoBanco;

// The description between the first "-" of the title and the first "(" from
// its 15th character on, trimmed; no value when there is no such "(" or it
// comes before the "-". "PETR4 (D) - PETROBRAS PN (¢) - ..." gives
// "PETROBRAS PN".
std::optional<std::string> DescricaoSugestao(std::string_view titulo);

// Records the load of the window; nothing when the ticker's tag is empty or
// the title does not show it.
void GravaSugestao(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado);

}  // namespace qv
