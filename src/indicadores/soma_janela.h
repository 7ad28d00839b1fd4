#pragma once
// Sums over a window of `periodo` values that slides one bar at a time, for
// the averages and bands of the price pane: one addition per bar, and still
// the sum a fresh re-count would give.
//
// The values are counted as differences from a base taken near them (the
// value at the last re-count, its mantissa cut so that base x period is an
// exact double). Price series move little against their own level, so each
// difference, and the difference of a new and an old value, is exact
// (Sterbenz), and so are the running sums of a few hundred of them: the
// window's sum comes out as base x period + sum of differences with a single
// rounding, the exactly rounded sum. Where a difference does round (a series
// that crosses zero or doubles inside the window), the error of each slide
// stays, so the window is counted again from scratch every
// kBarrasEntreRecontagens bars: the drift never grows with the series.
// The squares of the differences give the spread of the window without the
// cancellation that the squares of the prices themselves suffer.
#include <bit>
#include <cmath>
#include <cstdint>

namespace qv {

// Bars between two fresh counts of a sliding window: at least this many, and
// never fewer than the window holds, so that a count costs at most one
// addition per bar however long the period.
inline constexpr int kBarrasEntreRecontagens = 512;
// Windows this short are counted afresh at every bar: a few additions, and
// a single value near 0 keeps all its digits.
inline constexpr int kPeriodoSempreRecontado = 4;
inline int BarrasEntreRecontagens(int periodo) {
  if (periodo <= kPeriodoSempreRecontado) return 0;
  return periodo > kBarrasEntreRecontagens ? periodo : kBarrasEntreRecontagens;
}

// A base near x whose product by any period up to `periodo` is exact: x with
// its mantissa cut to the bits the period leaves free.
inline double BaseDaJanela(double x, int periodo) {
  if (!std::isfinite(x) || x == 0) return 0;
  int bitsPeriodo = 0;
  while (bitsPeriodo < 31 && (int64_t{1} << bitsPeriodo) <= periodo) ++bitsPeriodo;
  // A normal number keeps the 52 - bitsPeriodo leading bits of its 53: its
  // stored mantissa loses its last bitsPeriodo + 1 bits, toward zero. Short
  // windows take a base at every bar, so this is done on the bits.
  if (std::isnormal(x))
    return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & ~((uint64_t{1} << (bitsPeriodo + 1)) - 1));
  int expoente;
  std::frexp(x, &expoente);
  const int bits = 52 - bitsPeriodo;
  return std::ldexp(std::trunc(std::ldexp(x, bits - expoente)), expoente - bits);
}

// Window sums by differences from `base`. Fill it with Recomeca, then Desliza
// at every bar.
struct SomaJanela {
  explicit SomaJanela(int periodo_) : periodo(periodo_), inversoQuad(1.0 / (double(periodo_) * periodo_)) {}

  int periodo;
  double inversoQuad;      // 1 / periodo^2
  double base = 0;         // value the differences are taken from
  double basePeriodo = 0;  // base x periodo, exact
  double soma = 0;         // sum of (x - base) over the window
  double somaQuad = 0;     // sum of (x - base)^2 over the window

  // Counts the window ending at bar i afresh; valor(k) gives the value of
  // bar k for k from i - periodo + 1 to i (bars before the series included:
  // the caller says what they hold).
  template <typename Valor>
  void Recomeca(int i, Valor&& valor, bool quadrados) {
    base = BaseDaJanela(valor(i), periodo);
    basePeriodo = base * periodo;
    double s = 0, q = 0;
    for (int k = i - periodo + 1; k <= i; ++k) {
      const double d = valor(k) - base;
      s += d;
      if (quadrados) q += d * d;
    }
    soma = s;
    somaQuad = q;
  }

  // The window moves on by one bar: `entra` joins it and `sai` leaves it.
  void Desliza(double entra, double sai) { soma += entra - sai; }
  void DeslizaComQuadrados(double entra, double sai) {
    const double de = entra - base, ds = sai - base;
    soma += de - ds;
    somaQuad += de * de - ds * ds;
  }

  // The sum of the window's values.
  double Total() const { return basePeriodo + soma; }
  // Population variance of the window's values (never below 0); by a
  // product with the inverse, which the band width shows no trace of.
  double Variancia() const {
    if (periodo == 1) return 0;  // one value: no spread, whatever the rounding
    const double v = (periodo * somaQuad - soma * soma) * inversoQuad;
    return v > 0 && std::isfinite(v) ? v : 0;
  }
};

}  // namespace qv
