#pragma once
// Relative strength index on plain sums: the share of the gains in the sum
// of gains and losses of the close over the p changes that end at a bar,
// 100 G / (G + L), with no smoothing carried from bar to bar. The window of
// bar p holds p - 1 changes (there is no change into bar 1). A window with
// gains and no losses reads 100, one with losses and no gains 0; a window
// without any change has no value. Series are indexed by bar number (entry 0
// the empty bar before the series); a bar without value holds NaN.
#include <span>

namespace qv {

// First bar with an index: the period, or 0 (none) for a period below 1.
int InicioIFR(int periodo);

// The index of bars 1..n into `ifr` (bars before InicioIFR hold NaN). One
// pass with sliding sums; the count of gains and of losses in the window
// decides the windows without one or the other exactly, so a sum that
// slid back to a rounding residue never reads as a gain or a loss. False,
// with every entry NaN, for a period below 1 or an output shorter than the
// series.
bool CalculaIFR(std::span<const double> fech, int periodo, std::span<double> ifr);

}  // namespace qv
