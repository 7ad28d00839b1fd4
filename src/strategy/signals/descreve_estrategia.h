#pragma once
// The short description of a chart's strategy (DescreveEstrategia(True)):
// lines each ended by "|": "Comprados: " with the buy studies and their
// parameters, "Vendidos: " with the sell studies, then one line for each
// active stop rule and the daily operation limit. The trigger, robot and
// rental lines of the full description are not part of it.
#include "strategy/signals/passe_sinais.h"

#include <array>
#include <string>

namespace qv {

// estudos: the study of each strategy slot 0..3 as the description names
// it ("MACD (12, 26, 9)"); a slot whose masks are not 1 on a side is not
// named on that side.
std::string DescreveEstrategia(const ConfiguracaoPasse& cfg, const std::array<std::string, 4>& estudos);

}  // namespace qv
