#include "studies/osc_ifr.h"

#include "chart/paint/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Bars between two fresh counts of the window's sums: the error each slide
// leaves stays bounded however long the series.
constexpr int kBarrasEntreRecontagens = 512;

}  // namespace

int InicioIFR(int periodo) { return periodo >= 1 ? periodo : 0; }

bool CalculaIFR(std::span<const double> fech, int periodo, std::span<double> ifr) {
  if (periodo < 1 || ifr.size() < fech.size()) {
    std::fill(ifr.begin(), ifr.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(fech.size()) - 1;
  const double* f = fech.data();
  double* out = ifr.data();
  const int inicio = std::min(periodo, n + 1);
  for (int t = 0; t < inicio; ++t) out[t] = kSemValor;
  if (periodo > n) return true;
  // The window of bar t holds the changes into bars max(2, t - p + 1)..t.
  double ganhos = 0, perdas = 0;
  int nGanhos = 0, nPerdas = 0;
  const auto conta = [&](int t) {
    ganhos = perdas = 0;
    nGanhos = nPerdas = 0;
    for (int b = std::max(2, t - periodo + 1); b <= t; ++b) {
      const double d = f[b] - f[b - 1];
      ganhos += std::max(d, 0.0);
      perdas += std::max(-d, 0.0);
      nGanhos += d > 0;
      nPerdas += d < 0;
    }
  };
  const auto valor = [&]() {
    if (nPerdas == 0) return nGanhos == 0 ? kSemValor : 100.0;
    if (nGanhos == 0) return 0.0;
    return 100.0 * ganhos / (ganhos + perdas);
  };
  conta(periodo);
  out[periodo] = valor();
  int proximaRecontagem = periodo + kBarrasEntreRecontagens;
  for (int t = periodo + 1; t <= n; ++t) {
    if (t == proximaRecontagem) {
      conta(t);
      proximaRecontagem += kBarrasEntreRecontagens;
    } else {
      const double entra = f[t] - f[t - 1];
      const int b = t - periodo;  // the change that leaves the window
      const double sai = b >= 2 ? f[b] - f[b - 1] : 0.0;
      ganhos += std::max(entra, 0.0) - std::max(sai, 0.0);
      perdas += std::max(-entra, 0.0) - std::max(-sai, 0.0);
      nGanhos += (entra > 0) - (sai > 0);
      nPerdas += (entra < 0) - (sai < 0);
    }
    out[t] = valor();
  }
  return true;
}

}  // namespace qv
