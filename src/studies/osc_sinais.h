#pragma once
// The buy, sell or flat reading of an oscillator with two reference levels,
// one per bar, that the pane hands to the strategy's signal registration.
// A bar without value (NaN) fails every comparison, so it never crosses,
// never holds a position state, and reads flat.
#include "indicadores/osciladores_kernels.h"

#include <span>

namespace qv {

// Long from a crossing up through the over-sold level `sv` (previous value
// below it, this one above) while the value stays above it; short from a
// crossing down through the over-bought level `sc` while the value stays
// below it; flat otherwise. A crossing down while long turns short at once.
// All comparisons are strict: a value on a level neither crosses nor holds,
// and a value a rounding residue off a level is on it.
// Readings for bars 1 to n of the series `valor` (entry 0 ignored, the
// reading of entry 0 is Zera). False, with nothing written, when `sinal` is
// shorter than the series.
bool SinaisCruzamentoNiveis(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal);

// The fast stochastic's reading: the long state starts when the value
// reaches the over-bought level from below it (or jumps from below the
// over-sold level to the over-bought one) and holds while it stays at or
// above that level; the short state mirrors it through the over-sold level.
// A buy is read only while long with the value strictly above `sc`, a sell
// only while short strictly below `sv`; every other bar reads flat.
bool SinaisEstocasticoRapido(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal);

// The same readings brought up to date after the values from bar `desde` on
// changed: `sinal` holds the readings of values equal to `valor` before
// `desde`, and afterwards the readings of `valor`, as the calls above give
// them. The walk goes on from a bar before `desde` whose state the readings
// tell.
bool RenovaSinaisCruzamentoNiveis(std::span<const double> valor, double sv, double sc, int desde,
                                  std::span<DecisaoOsc> sinal);
bool RenovaSinaisEstocasticoRapido(std::span<const double> valor, double sv, double sc, int desde,
                                   std::span<DecisaoOsc> sinal);

}  // namespace qv
