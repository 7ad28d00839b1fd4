#pragma once
// A study line of the price pane, cut at the bottom of the price area (y 10):
// a value under the visible range leaves the pane there instead of lying
// flat along the edge, and the volume band below stays clear of it. Above
// the range the pane's own edge cuts it.
#include "platform/canvas.h"
#include "platform/recorte_segmento.h"

namespace qv {

// How far off the area the cut still counts a coordinate as a number it
// can work with; a y inside the price area lies from 10 up to it.
inline constexpr double kLongeDaArea = 1e300;
inline bool YNaAreaDePreco(double y) { return y >= 10 && y <= kLongeDaArea; }

// The cut itself (RecortaSegmento to y >= 10), in place; false when nothing
// of the segment is in the area. A segment the cut keeps whole, as nearly
// every one is, is worked out here with the cut's own sums; only the others
// go to the full cut, through copies, so the caller's values stay off the
// memory a call by reference would put them in.
[[gnu::always_inline]] inline bool RecortaNaAreaDePreco(double& x1, double& y1, double& x2, double& y2) {
  constexpr double kLonge = kLongeDaArea;
  if (YNaAreaDePreco(y1) && YNaAreaDePreco(y2) && x1 >= -kLonge && x1 <= kLonge && x2 >= -kLonge && x2 <= kLonge) {
    SegmentoInteiroDoRecorte(x1, y1, x2, y2);
    return true;
  }
  double a = x1, b = y1, c = x2, d = y2;
  if (!RecortaSegmento(a, b, c, d, -kLonge, 10, kLonge, kLonge)) return false;
  x1 = a, y1 = b, x2 = c, y2 = d;
  return true;
}

inline void LinhaNaAreaDePreco(Canvas& P, double x1, double y1, double x2, double y2, Cor cor) {
  if (!RecortaNaAreaDePreco(x1, y1, x2, y2)) return;
  P.Linha(x1, y1, x2, y2, cor);
}

// The same line added to a batch for Canvas::Linhas.
inline void LinhaNaAreaDePreco(LoteLinhas& lote, double x1, double y1, double x2, double y2, Cor cor) {
  if (!RecortaNaAreaDePreco(x1, y1, x2, y2)) return;
  lote.Acrescenta(x1, y1, x2, y2, cor);
}

}  // namespace qv
