#pragma once
// Commodity channel index on the closes: how far a bar's typical price
// (high + low + close) / 3 lies from the mean close of the p bars that end
// at it, in units of 0.015 times the population deviation of those closes.
// The first p - 1 bars use the bars that exist and still divide by p (bars
// before bar 1 count as closes of 0). A window whose closes are all equal
// has no deviation and reads 0: the rounding residue such a window can leave
// in the sums counts as zero. Series are indexed by bar number (entry 0 the
// empty bar before the series, NaN).
#include <span>

namespace qv {

inline constexpr double kConstanteCCI = 0.015;

// First bar with an index of its own window: 1, or 0 (none) for a period
// below 1.
int InicioCCI(int periodo);

// The index of bars 1..n into `cci`. One pass with sliding sums of the
// closes' distances to a level near them (the sums a fresh count gives),
// counted afresh every few hundred bars. A period below 1 has no window:
// every bar reads 0 and the result is false. False, with every entry NaN,
// for highs or lows shorter than the closes or an output shorter than the
// series.
bool CalculaCCI(std::span<const double> max, std::span<const double> min, std::span<const double> fech, int periodo,
                std::span<double> cci);

}  // namespace qv
