#pragma once
// A canvas that draws nothing. It keeps the whole state and the current
// point, and measures text with MetricaFixa (unless DefineMetrica sets
// another measure), so code that reads CurrentX/CurrentY, TextWidth or
// TextHeight computes the same values as on screen-independent runs, on any
// machine and without fonts. Strategy searches and optimisations paint
// through it.
#include "platform/canvas_estado.h"

namespace qv {

class CanvasNulo : public CanvasEstado {
 public:
  explicit CanvasNulo(int larguraPixels = 1000, int alturaPixels = 600)
      : CanvasEstado(larguraPixels, alturaPixels) {}
};

}  // namespace qv
