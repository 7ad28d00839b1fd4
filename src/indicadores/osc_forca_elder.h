#pragma once
// Elder's force index: each bar's change of close weighed by its volume,
// smoothed by an exponential average of period p (weight 2 / (p + 1)). The
// average starts from 0 at the bar p bars before the first visible bar, so
// the visible values carry p bars of warm-up and no more: scrolling the
// view moves the start of the average with it.
// Series are indexed by bar number (entry 0 the empty bar before the
// series); a bar without value holds NaN (kSemValor).
#include <span>

namespace qv {

// First bar the average runs from for a view that starts at bar
// `primeiraVisivel`: that bar less the period, not below 1; 0 (none) for a
// period below 1.
int InicioForcaElder(int periodo, int primeiraVisivel);

// The smoothed force of bars InicioForcaElder..n into `forca`; the bars
// before it hold NaN. Bar 1 has no earlier close: its force is 0. A volume
// that is not a number (a bar without trades recorded) weighs 0. False, with
// every entry NaN, for a period below 1 or an output shorter than the
// series.
bool CalculaForcaElder(std::span<const double> fech, std::span<const double> vol, int periodo, int primeiraVisivel,
                       std::span<double> forca);

// The pane shows the force in units of the price: when the close it is
// measured against is above 1, each value of bars de..ate becomes value /
// close rounded to a whole number (halves to even); otherwise the values
// stay as they are.
void ForcaNaEscalaDoPreco(std::span<double> forca, int de, int ate, double fechReferencia);
double ForcaNaEscalaDoPreco(double forca, double fechReferencia);

}  // namespace qv
