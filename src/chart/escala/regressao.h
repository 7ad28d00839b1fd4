#pragma once
// Straight-line fit y = a + b.x by ordinary least squares from running sums
// the caller accumulates point by point (walking bars or trades), so a refit
// after every new point costs a few operations.
#include <optional>

namespace qv {

struct SomasRegressao {
  double Sy = 0;   // sum of y
  double Sx = 0;   // sum of x
  double Syy = 0;  // sum of y squared
  double Sxx = 0;  // sum of x squared
  double Sxy = 0;  // sum of x.y
  int n = 0;       // points

  void Acrescenta(double x, double y) {
    Sy += y;
    Sx += x;
    Syy += y * y;
    Sxx += x * x;
    Sxy += x * y;
    ++n;
  }
};

// The results have no value where the fit cannot be computed (a zero
// denominator or an overflow): the caller keeps its previous value.

// Slope b = (n.Sxy - Sx.Sy) / (n.Sxx - Sx^2); none with fewer than two
// distinct x.
std::optional<double> Inclinacao(const SomasRegressao& s);

// Intercept a = (Sy - b.Sx) / n. A slope `b` of exactly 0 stands for "not
// computed yet": it is computed first and written back, so the next call
// reuses it (a truly flat line is simply computed again). None when n is 0
// or the slope is needed and cannot be computed (b then stays 0).
std::optional<double> Intercepto(const SomasRegressao& s, double& b);

// Coefficient of determination r^2 = b^2.(Sxx - Sx^2/n) / (Syy - Sy^2/n),
// with `b` as for Intercepto. None when n is 0 or all y are equal.
std::optional<double> CoefDeterminacao(const SomasRegressao& s, double& b);

}  // namespace qv
