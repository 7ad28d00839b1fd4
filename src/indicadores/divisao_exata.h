#pragma once
// Quotients exactly as the division gives them (correctly rounded), at the
// cost of a product and two fused multiply-adds where the processor has
// them: the divider is the slowest unit a study kernel uses, and it is
// shared with the other thread of the core. A kernel's loop is written once
// over the policy (Divide) and compiled twice: once inside a function marked
// [[gnu::target("fma"), gnu::flatten]] with DivisaoFma, once with
// DivisaoComum; ProcessadorTemFma picks the copy to run. Both give the same
// bits, as long as the compiler fuses no product into a sum by itself: the
// files of such kernels are built with -ffp-contract=off, and the FMA copy
// fuses only where its code says so.
#include <cmath>

namespace qv {

// True while the plain copies are to run even where the processor has FMA:
// the tests set it to hold each FMA copy to its plain copy's bits.
inline bool& SoCopiasComuns() {
  static bool so = false;
  return so;
}

inline bool ProcessadorTemFma() {
  static const bool tem = __builtin_cpu_supports("fma");
  return tem && !SoCopiasComuns();
}

struct DivisaoComum {
  static double Divide(double a, double b, double /*inverso*/) { return a / b; }
};

// With y = 1/b rounded and q = a y rounded, the remainder a - q b is exact
// and q + remainder x y rounds to the exactly rounded a / b (Markstein), for
// finite a and a finite non-zero b (a price series holds no infinity; a NaN
// gives NaN either way).
struct DivisaoFma {
  static double Divide(double a, double b, double inverso) {
    const double q = a * inverso;
    return std::fma(std::fma(-q, b, a), inverso, q);
  }
};

}  // namespace qv

