#include "studies/osc_obv.h"

#include "chart/paint/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

int InicioOBV(int n) { return n >= 1 ? 1 : 0; }

bool CalculaOBV(std::span<const double> fech, std::span<const double> vol, std::span<double> obv) {
  if (vol.size() < fech.size() || obv.size() < fech.size()) {
    std::fill(obv.begin(), obv.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(fech.size()) - 1;
  if (n < 0) return true;
  obv[0] = kSemValor;
  if (n < 1) return true;
  const double* f = fech.data();
  const double* v = vol.data();
  double* out = obv.data();
  double total = 0;
  out[1] = 0;
  for (int i = 2; i <= n; ++i) {
    // The sign of the change picks add, subtract or keep without a branch the
    // processor could mispredict on a noisy series.
    const double sentido = static_cast<double>(f[i] > f[i - 1]) - static_cast<double>(f[i] < f[i - 1]);
    const double volume = std::isnan(v[i]) ? 0.0 : v[i];
    total += sentido * volume;
    out[i] = total;
  }
  return true;
}

}  // namespace qv
