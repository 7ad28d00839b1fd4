#include "indicadores/media_volume.h"

#include "indicadores/valores_estudo.h"

#include <algorithm>

namespace qv {

int InicioMediaMovelSemeada(int periodo, int de) { return periodo >= 1 && de >= 0 ? de : -1; }

bool MediaMovelSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida) {
  const int n = static_cast<int>(x.size()) - 1;
  if (periodo < 1 || n < 1 || de < 0 || de > n || ate < de || saida.size() < x.size()) return false;
  double r = 0;
  for (int j = de - periodo + 1; j <= de; ++j) r += x[static_cast<size_t>(std::max(j, 1))];
  r /= periodo;
  saida[static_cast<size_t>(de)] = r != 0 ? r : kSemValor;

  const double alfa = 2.0 / (periodo + 1);
  const int fim = std::min(ate, n);
  if (r != 0) {
    // A step that gives 0 leaves its point out and the line goes on from
    // the last value. On volumes that never happens, so the walk first runs
    // without that test in its chain of steps and only notes whether a step
    // gave 0; a series where one did is walked again below, step by step.
    bool zero = false;
    double anterior = r;
    for (int i = de + 1; i <= fim; ++i) {
      const double v = (1 - alfa) * anterior + alfa * x[static_cast<size_t>(i)];
      zero |= v == 0;
      saida[static_cast<size_t>(i)] = v;
      anterior = v;
    }
    if (!zero) [[likely]]
      return true;
  }
  for (int i = de + 1; i <= fim; ++i) {
    const double v = (1 - alfa) * r + alfa * x[static_cast<size_t>(i)];
    if (r != 0 && v != 0) [[likely]] {
      saida[static_cast<size_t>(i)] = v;
      r = v;
    } else {
      saida[static_cast<size_t>(i)] = kSemValor;
    }
  }
  return true;
}

}  // namespace qv
