#pragma once
// The report page as text, row by row from the top: what the page shows
// for a reader that does not see the picture (the window gives it as the
// page's accessible description).
#include <string>
#include <vector>

#include "strategy/report/modelo_relatorio.h"

namespace qv {

// The texts the page draws, those at one height joined by a blank, left
// to right; the rows from the top of the page down.
std::vector<std::string> TextosDaPagina(ValoresRelatorio v, GraficoRelatorio g, double larguraTwips);

}  // namespace qv
