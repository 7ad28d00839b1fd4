#pragma once
// Shared vocabulary of the price-pane study kernels: the "no value" mark of
// their per-bar outputs and the rounding the studies apply to prices.
#include <cmath>
#include <limits>

namespace qv {

// A bar where a study has no value holds NaN: it draws nothing, registers
// nothing and fails every comparison.
inline constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();
inline bool TemValor(double v) { return !std::isnan(v); }

// x rounded to `casas` decimals (0 to 10), halves to even. A half is judged
// on the value's 15 significant digits, as the decimal text the user sees,
// so 10.015 (stored as 10.01499...) is a half and gives 10.02. Not a number
// or infinity comes back unchanged.
double ArredondaCasasPar(double x, int casas);

}  // namespace qv
