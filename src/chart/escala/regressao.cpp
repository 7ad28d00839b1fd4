/*
 * Computes the fitted line from the sums alone, each result passing through Divide, which
 * withholds zero denominators and non-finite quotients.
 */
#include "chart/escala/regressao.h"

#include <cmath>

namespace qv {

namespace {

std::optional<double> Divide(double numerador, double denominador) {
  if (denominador == 0) return std::nullopt;
  const double r = numerador / denominador;
  if (!std::isfinite(r)) return std::nullopt;
  return r;
}

// b as the caller holds it, computed (and written back) when it is 0.
bool Resolve(const SomasRegressao& s, double& b) {
  if (b != 0) return true;
  const auto calculada = Inclinacao(s);
  if (!calculada) return false;
  b = *calculada;
  return true;
}

}  // namespace

std::optional<double> Inclinacao(const SomasRegressao& s) {
  // Points (1,2), (2,4), (3,6): (3*28 - 6*12) / (3*14 - 6*6) = 12 / 6 = 2.
  return Divide(s.n * s.Sxy - s.Sx * s.Sy, s.n * s.Sxx - s.Sx * s.Sx);
}

std::optional<double> Intercepto(const SomasRegressao& s, double& b) {
  if (!Resolve(s, b)) return std::nullopt;
  return Divide(s.Sy - b * s.Sx, s.n);
}

std::optional<double> CoefDeterminacao(const SomasRegressao& s, double& b) {
  // A nonzero b passes Resolve whatever n is, so n is tested before the inner divisions by it.
  if (!Resolve(s, b) || s.n == 0) return std::nullopt;
  return Divide(b * b * (s.Sxx - s.Sx * s.Sx / s.n), s.Syy - s.Sy * s.Sy / s.n);
}

}  // namespace qv
