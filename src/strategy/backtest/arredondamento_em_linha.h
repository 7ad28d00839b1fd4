#pragma once
// Rounding to a whole number in the line of the caller's loop. Without
// SSE4.1 the compiler makes std::nearbyint and std::floor calls into the
// maths library, and the pass and the back-test make several of them for
// every signal and trade of every set of an optimisation, some on the chain
// that carries the capital from one trade to the next.
#include <cmath>

namespace qv {

// std::nearbyint under the default rounding mode (to the nearest, halves to
// even), bit for bit: a magnitude under 2^52 added to 2^52 lands where the
// unit in the last place is 1, so the addition itself rounds it, and taking
// 2^52 off again is exact; the sign goes back on, so -0.3 gives -0. From
// 2^52 up every double is whole; that and an infinity come back as they
// are, a NaN as a NaN (whether the library quietens a signalling one
// depends on its build; every caller rounds the result of arithmetic,
// which is never one).
[[gnu::always_inline]] inline double InteiroParEmLinha(double x) {
  const double m = std::fabs(x);
  if (!(m < 0x1p52)) return x + 0.0;
  return std::copysign((m + 0x1p52) - 0x1p52, x);
}

// std::floor, bit for bit: the nearest whole number, one less where that
// lies above x (exact below 2^52, where the nearest is not x itself).
[[gnu::always_inline]] inline double PisoEmLinha(double x) {
  const double r = InteiroParEmLinha(x);
  return r > x ? r - 1 : r;
}

}  // namespace qv
