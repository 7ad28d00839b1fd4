#pragma once
// The equity chart drawn from its figures on a canvas: the curve over the
// white zero line, the year separators with the year and the previous
// year's result, the drawdown bars in the band under the lowest level, the
// highest, lowest and final results, the largest drawdown, and the dotted
// least-squares line with its equation.
#include "platform/canvas.h"
#include "simulator/nucleo/evolucao_mlp.h"

namespace qv {

void PintaEvolucaoMLP(Canvas& c, const FigurasEvolucaoMLP& f);

}  // namespace qv
