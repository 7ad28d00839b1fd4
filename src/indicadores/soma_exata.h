#pragma once
// A running sum of doubles with no rounding: values join and leave it
// exactly, and Valor() gives the sum rounded once, to nearest even, which is
// what any order of additions would give if none of them rounded. A sliding
// window whose rules compare its sum strictly (a stop that flips on a near
// tie) keeps it, so that the result never depends on the path the sum took:
// one pass over a few partials per value however long the window.
// The partials are Shewchuk's: non-overlapping, in increasing magnitude; a
// double's exponent range leaves room for at most about forty of them.
// The values must be finite (a price series holds no infinity or NaN).
#include <array>
#include <cmath>
#include <utility>

namespace qv {

class SomaExata {
 public:
  void Soma(double x) {
    int i = 0;
    for (int j = 0; j < quantos_; ++j) {
      double y = parciais_[j];
      if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
      const double alto = x + y;
      const double baixo = y - (alto - x);
      if (baixo != 0) parciais_[i++] = baixo;
      x = alto;
    }
    parciais_[i] = x;
    quantos_ = i + 1;
  }

  double Valor() const {
    if (quantos_ == 0) return 0;
    int k = quantos_ - 1;
    double alto = parciais_[k], baixo = 0;
    while (k > 0) {
      const double x = alto, y = parciais_[--k];
      alto = x + y;
      baixo = y - (alto - x);
      if (baixo != 0) break;
    }
    // A remainder of exactly half an ulp rounds by the partials below it.
    if (k > 0 && ((baixo < 0 && parciais_[k - 1] < 0) || (baixo > 0 && parciais_[k - 1] > 0))) {
      const double y = baixo * 2, x = alto + y;
      if (y == x - alto) alto = x;
    }
    return alto;
  }

 private:
  std::array<double, 48> parciais_{};
  int quantos_ = 0;
};

}  // namespace qv
