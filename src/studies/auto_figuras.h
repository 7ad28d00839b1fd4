#pragma once
// What the chart-pattern figures of the automatic analysis (head and
// shoulders, triangles) read of the chart: the loaded bars, the visible
// range and the price scale of the pane they draw on.
#include "chart/escala/escala_preco.h"
#include "chart/carga/serie_barras.h"
#include "platform/canvas.h"

#include <string>

namespace qv {

// One block pivot of a figure scan: its bar (1 to n) and its price (the
// block's highest high or lowest low).
struct PivoFigura {
  int barra = 0;
  double preco = 0;
};

struct QuadroFiguras {
  const SerieBarras* serie = nullptr;
  int Co = 1, Dias = 1;       // first visible bar, bars shown
  EscalaPreco escala;         // Maximo, Minimo in scale units, log switch
  Cor zqBlack = 0;            // ink of the theme; not 0: the dark theme
  std::string simbolo;        // the chart's symbol code (txtTicker's tag)
  int n() const { return serie ? serie->n() : 0; }
};

}  // namespace qv
