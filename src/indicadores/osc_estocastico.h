#pragma once
// Stochastic oscillators of a period N: where the close lies in the range
// of the last N bars (fast %K), the same over three bars of sums (slow %K),
// and the slow %K's own three-bar signal line (slow %D).
//   HH(j), LL(j): highest high and lowest low of bars j - N + 1..j (cut at
//     bar 1, so a period longer than the history still gives values);
//   fast %K(i) = 100 (close(i) - LL(i)) / (HH(i) - LL(i));
//   S(i) = sum over j = i - 2..i of (close(j) - LL(j)), R(i) the same of
//     (HH(j) - LL(j)); both 0 at bars 1 and 2;
//   slow %K(i) = 100 S(i) / R(i);
//   slow %D(i) = 100 (S(i) + S(i-1) + S(i-2)) / (R(i) + R(i-1) + R(i-2)).
// A zero divisor (a flat market, or bars 1 and 2 of the slow lines, which
// have no three-bar sums) gives 0. A period below 1 counts as 1. Series are
// indexed by bar number (entry 0 the empty bar before the series, NaN).
#include <span>

namespace qv {

// First bar with a fast %K of its own window: 1; with slow %K and slow %D
// of three-bar sums: 3 (bars 1 and 2 read 0).
int InicioEstocasticoRapido(int periodo);
int InicioEstocasticoLento(int periodo);

struct SaidaEstocastico {
  std::span<double> rapidoK;
  std::span<double> lentoK;
  std::span<double> lentoD;
};

// The three series of bars 1..n. One pass: the window's extremes are kept
// with the bar they came from and searched again only when that bar leaves
// the window. False, with every entry NaN, for highs or lows shorter than
// the closes or an output shorter than the series.
bool CalculaEstocastico(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                        int periodo, const SaidaEstocastico& saida);

// The same series brought up to date after the bars from `desde` on changed:
// `saida` holds what CalculaEstocastico gave over bars equal before `desde`,
// and afterwards what it gives over these, bit for bit. A change of the
// newest bar alone (the live quote) works out that bar's lines from the
// windows of its last five bars; any other change walks the whole series.
bool RenovaEstocastico(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                       int periodo, int desde, const SaidaEstocastico& saida);

}  // namespace qv
