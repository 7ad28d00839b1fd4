#pragma once
// Exact fractions for the tests' own computation of the portfolio's money,
// written from the rules directly (no scaled integers, no shared helper).
#include <cstdint>
#include <numeric>
#include <string>

namespace qv::teste {

struct RacionalCarteira {
  __int128 n = 0, d = 1;
  RacionalCarteira() = default;
  RacionalCarteira(long long inteiro) : n(inteiro) {}
  RacionalCarteira(__int128 num, __int128 den) : n(num), d(den) { Reduz(); }
  void Reduz() {
    if (d < 0) {
      n = -n;
      d = -d;
    }
    __int128 a = n < 0 ? -n : n, b = d;
    while (b) {
      const __int128 t = a % b;
      a = b;
      b = t;
    }
    if (a > 1) {
      n /= a;
      d /= a;
    }
  }
  friend RacionalCarteira operator+(RacionalCarteira a, RacionalCarteira b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
  friend RacionalCarteira operator-(RacionalCarteira a, RacionalCarteira b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
  friend RacionalCarteira operator*(RacionalCarteira a, RacionalCarteira b) { return {a.n * b.n, a.d * b.d}; }
  friend RacionalCarteira operator/(RacionalCarteira a, RacionalCarteira b) { return {a.n * b.d, a.d * b.n}; }
  friend bool operator==(RacionalCarteira a, RacionalCarteira b) { return a.n * b.d == b.n * a.d; }
  friend bool operator<(RacionalCarteira a, RacionalCarteira b) { return a.n * b.d < b.n * a.d; }
  // The value rounded to `casas` decimals, halves away from zero.
  RacionalCarteira Arredondado(int casas) const {
    __int128 p = 1;
    for (int i = 0; i < casas; ++i) p *= 10;
    const __int128 x = n * p;
    const bool neg = x < 0;
    const __int128 a = neg ? -x : x;
    __int128 q = a / d;
    const __int128 resto = a % d;
    if (2 * resto >= d) ++q;
    return {neg ? -q : q, p};
  }
  // The whole number of units of 1/escala, after rounding to those units.
  long long Em(long long escala) const {
    const RacionalCarteira r = (*this * RacionalCarteira(escala)).Arredondado(0);
    return static_cast<long long>(r.n / r.d);
  }
};

inline RacionalCarteira R(long long n, long long d = 1) { return {static_cast<__int128>(n), static_cast<__int128>(d)}; }

}  // namespace qv::teste
