#pragma once
// Gaps of the price pane: a blue ring where the next bar's low lies above
// the bar's high (a gap up), a red ring where the next bar's high lies below
// the bar's low (a gap down), at the boundary of the two bars' slots and
// half the gap away from the bar's extreme. Equal prices are no gap.
#include "chart/carga/serie_barras.h"

#include <vector>

namespace qv {

struct ContextoPintura;

struct GapAuto {
  int barra = 0;      // the bar before the jump
  bool alta = true;   // false: a gap down
  double centro = 0;  // price at the ring's centre
  bool operator==(const GapAuto&) const = default;
};

// Bars Co to Cf - 1 against their next bar; the empty bar 0 (a view that
// starts at the first bar) is no bar and makes no gap.
std::vector<GapAuto> DetectaGaps(const SerieBarras& s, int Co, int Cf);

// The study on a paint: rings of radius 2.5 w and aspect 2, pen width 2,
// then solid fill, width 1 and the theme's ink again.
void MarcaGaps(ContextoPintura& c, double w);

}  // namespace qv
