#pragma once
// The opens of the back-test's trades' bars, taken from the chart the
// back-test ran on. The trade list carries only each bar's high and low, so
// without the open a bar lying wholly beyond a stop can only be filled at
// its price nearest the stop; with it, a gap through a stop fills at the
// open, as the strategy's own back-test fills it.
#include <string>
#include <string_view>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

// Keeps the bars of the chart showing `simbolo` in `e` for every later run.
// They serve the trades on that symbol (column 9): a list search trades
// other symbols whose bars the chart does not hold, and a package's trades
// are on no chart of this process. A bar record is matched by its date
// stamp: yyyymmdd to the daily bar of that day, yyyymmddhhmm to the first
// bar of that day and minute. Any other trade, and a bar not in the
// series, keep the nearest-price rule.
void PreencheAberturasMLP(EstadoMLP& e, const std::string& simbolo, std::vector<BarraGraficoMLP> barras);

// The open of the bar stamped `carimbo` in `barras` (ordered as the state
// keeps them); NaN when none matches.
double AberturaDoCarimboMLP(const std::vector<BarraGraficoMLP>& barras, std::string_view carimbo);

}  // namespace qv
