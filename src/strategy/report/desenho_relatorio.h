#pragma once
// The report page drawn on a canvas: header and counts, the profit and loss
// diagram, the equity chart, the statistics and the rating. The scale runs
// from x = -1 to 101 and from y = 101 at the top to -1 at the bottom; row r
// of text stands at y = 100 - r x h, h the height of "A".
#include <string>

#include "platform/canvas.h"
#include "strategy/report/modelo_relatorio.h"

namespace qv {

struct PaginaRelatorio {
  int LinhaRel = 0;          // the row of the final balance
  int ColValor = 55;
  std::string TextoHoras;
  bool mostraFiltros = false;
  double alturaJanelaTwips = 0;  // the height the window gives itself
  std::string classificacao;
};

inline constexpr double kLarguraRelatorioTwips = 8500;

// Draws the whole page from the values. Rounds DiasComp and sTotal to 10
// decimals and sets Oper to 0 in v, gives an empty DataEst of g the tested
// start, and refills the grids and bands.
PaginaRelatorio DesenhaRelatorio(Canvas& c, ValoresRelatorio& v, GraficoRelatorio& g, GradesRelatorio& grades,
                                 double larguraTwips);

}  // namespace qv
