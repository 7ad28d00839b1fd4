#pragma once
// Momentum of the closes: the average change of the close per bar over the
// last p bars, (close of bar i - close of bar i - p) / p. Bars of the first
// p of the history measure from the close of bar 1 and still divide by p.
// Series are indexed by bar number (entry k is bar k, entry 0 the empty bar
// before the series); a bar without value holds NaN (kSemValor).
#include <span>

namespace qv {

// First bar with a momentum: 1, or 0 (none) when the period is not a
// positive finite number.
int InicioMomento(double periodo);

// Momentum of bar i (1 to n of `fech`); NaN for a period without
// momentum or a bar outside the series. The period may have a fraction:
// the bar it reaches back to, i - periodo, is rounded to the nearest whole
// bar, halves to even.
double MomentoDe(std::span<const double> fech, double periodo, int i);

// Momentum of bars de..ate (cut to 1..n) into `saida`; other entries keep
// what they held. False, with every entry of `saida` NaN, for a period
// without momentum or an output shorter than the series.
bool CalculaMomento(std::span<const double> fech, double periodo, int de, int ate, std::span<double> saida);

}  // namespace qv
