#include "chart/paint/valores_estudo.h"

namespace qv {

double ArredondaCasasPar(double x, int casas) {
  if (!std::isfinite(x) || casas < 0 || casas > 10) return x;
  const double escala = std::pow(10.0, casas);
  const double y = x * escala;
  if (!std::isfinite(y)) return x;
  const double piso = std::floor(y);
  const double fracao = y - piso;
  // Beyond 15 significant digits the binary value says nothing of the
  // decimal the user typed: a fraction that close to one half is a half.
  const double folga = std::fabs(y) * 1e-15 + 1e-300;
  double r;
  if (std::fabs(fracao - 0.5) <= folga)
    r = std::fmod(piso, 2.0) == 0.0 ? piso : piso + 1.0;
  else
    r = std::nearbyint(y);
  return r / escala;
}

}  // namespace qv
