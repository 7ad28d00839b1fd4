#pragma once
// The "no value" mark of every study kernel's per-bar outputs.
#include <cmath>
#include <limits>

namespace qv {

// A bar where a study has no value holds NaN: it draws nothing, registers
// nothing and fails every comparison.
inline constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();
inline bool TemValor(double v) { return !std::isnan(v); }

}  // namespace qv
