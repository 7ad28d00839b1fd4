#pragma once
// What an oscillator painter leaves of auxiliary pane k for the rest of the
// chart window (the drawn objects of the pane, the pane's pointer, the
// custom-study runner): the values at the top and at the bottom of the
// pane's plot area, the pane's own vertical factor, and the parameter slot
// the pane's last paint used (read by the strategy runs, written by the
// optimisation in tuning mode).
//
// Each pane keeps its own factor: painting a pane never touches the price
// pane's Fator (VisaoGrafico::Fator), so a drawing on the price pane keeps
// its place whatever the panes below show.
#include "chart/pintura/series_guardadas.h"
#include "indicadores/residuo_arredondamento.h"

#include <array>
#include <string>

namespace qv {

struct EscalaPainelOsc {
  // MaxP2 / MinP2 (the same array the momentum-type panes call MaxOsc /
  // MinOsc): values at y = 100 and y = 0 of the plot area.
  double MaxP2 = 100;
  double MinP2 = 0;
  double Fator = 1;  // 100 / (MaxP2 - MinP2), or 100 when that is not positive
  // Parameter slot of the pane (fVar1_<k+1> .. fVar4_<k+1>).
  std::array<double, 4> fVar{};
  // The pane's two spreadsheet-link cells of this paint (row 16 + k): the
  // study's link title and the text of its newest values. Every paint
  // clears them; the legend pass sends them while the link is on.
  std::string celulaTitulo, celulaValor;
  // The series the pane's study computed at the last paint, for the next.
  SeriesGuardadas series;

  // Pane y of a value, and the value of a pane y.
  double Y(double v) const { return (v - MinP2) * Fator; }
  double Valor(double y) const { return MinP2 + y / Fator; }
};

// 100 / (max - min) when that difference is positive, else 100. A range no
// wider than the rounding residue of its ends is a flat one: a line of equal
// values one rounding step apart lies at the bottom, not spread over 1e17
// pane units.
inline double FatorDaFaixa(double max, double min) {
  const double d = max - min;
  return d > 0 && !IguaisAoResiduo(max, min) ? 100 / d : 100;
}

}  // namespace qv
