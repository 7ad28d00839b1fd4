#pragma once
// A study line of the price pane, cut at the bottom of the price area (y 10):
// a value under the visible range leaves the pane there instead of lying
// flat along the edge, and the volume band below stays clear of it. Above
// the range the pane's own edge cuts it.
#include "platform/canvas.h"
#include "platform/recorte_segmento.h"

namespace qv {

inline void LinhaNaAreaDePreco(Canvas& P, double x1, double y1, double x2, double y2, Cor cor) {
  constexpr double kLonge = 1e300;
  if (!RecortaSegmento(x1, y1, x2, y2, -kLonge, 10, kLonge, kLonge)) return;
  P.Linha(x1, y1, x2, y2, cor);
}

// The same line added to a batch for Canvas::Linhas.
inline void LinhaNaAreaDePreco(LoteLinhas& lote, double x1, double y1, double x2, double y2, Cor cor) {
  constexpr double kLonge = 1e300;
  if (!RecortaSegmento(x1, y1, x2, y2, -kLonge, 10, kLonge, kLonge)) return;
  lote.Acrescenta(x1, y1, x2, y2, cor);
}

}  // namespace qv
