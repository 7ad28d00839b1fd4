#pragma once
// Comparisons that decide a study's signal or scale. A series computed in
// doubles carries rounding residues (a running sum that slid back to almost
// nothing, a ratio of two equal averages one step off 1): a difference no
// larger than the rounding of values of the series' size is no difference,
// or a flat series would read as a trend and a flat pane would scale a
// residue to the full pane height.
#include <algorithm>
#include <cmath>

namespace qv {

// The relative size of the residue a series' arithmetic may leave: far above
// one rounding step (2.2e-16), far below any difference prices make.
inline constexpr double kResiduoRelativo = 1e-12;
// The size of a series of percentages (lines of 0 to 100, or changes in
// percent of a price).
inline constexpr double kEscalaPercentual = 100;

// a and b differ by no more than the residue of values of size `escala` (the
// size of the quantities the series is computed from). NaN equals nothing.
inline bool IguaisAoResiduo(double a, double b, double escala) {
  return std::fabs(a - b) <= kResiduoRelativo * std::fabs(escala);
}
// The same with the larger of the two as the size.
inline bool IguaisAoResiduo(double a, double b) { return IguaisAoResiduo(a, b, std::max(std::fabs(a), std::fabs(b))); }

// Strict comparisons that read a residue as equality; false when either is
// NaN, as the plain ones.
inline bool MaiorAoResiduo(double a, double b, double escala) { return a > b && !IguaisAoResiduo(a, b, escala); }
inline bool MenorAoResiduo(double a, double b, double escala) { return a < b && !IguaisAoResiduo(a, b, escala); }
inline bool MaiorAoResiduo(double a, double b) { return a > b && !IguaisAoResiduo(a, b); }
inline bool MenorAoResiduo(double a, double b) { return a < b && !IguaisAoResiduo(a, b); }
inline bool MaiorOuIgualAoResiduo(double a, double b) { return a >= b || IguaisAoResiduo(a, b); }
inline bool MenorOuIgualAoResiduo(double a, double b) { return a <= b || IguaisAoResiduo(a, b); }

}  // namespace qv
