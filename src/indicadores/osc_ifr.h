#pragma once
// Relative strength index on plain sums: the share of the gains in the sum
// of gains and losses of the close over the p changes that end at a bar,
// 100 G / (G + L), with no smoothing carried from bar to bar. The window of
// bar p holds p - 1 changes (there is no change into bar 1). A window
// without losses reads 100 (also one without any change), one with losses
// and no gains 0; the bars before p hold 0. Series are indexed by bar number
// (entry 0 the empty bar before the series, NaN).
#include <span>

namespace qv {

// First bar with an index of its own window: the period, or 0 (none) for a
// period below 1, which gives no value anywhere.
int InicioIFR(int periodo);

// The index of bars 1..n into `ifr` (bars before InicioIFR hold 0). One
// pass with sliding sums; the count of gains and of losses in the window
// decides the windows without one or the other exactly, so a sum that
// slid back to a rounding residue never reads as a gain or a loss. False,
// with every entry NaN, for a period below 1 or an output shorter than the
// series.
bool CalculaIFR(std::span<const double> fech, int periodo, std::span<double> ifr);

// The same index brought up to date after the closes from bar `desde` on
// changed: `ifr` holds what CalculaIFR gave over closes equal to `fech`
// before `desde`, and afterwards what it gives over `fech`, bit for bit.
// The whole walk counts the newest bar's window afresh, so a change of the
// newest close alone (the live quote) counts that window again; any other
// change walks the whole series.
bool RenovaIFR(std::span<const double> fech, int periodo, int desde, std::span<double> ifr);

}  // namespace qv
