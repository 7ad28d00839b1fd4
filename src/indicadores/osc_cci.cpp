#include "indicadores/osc_cci.h"

#include "indicadores/soma_janela.h"
#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

int InicioCCI(int periodo) { return periodo >= 1 ? 1 : 0; }

bool CalculaCCI(std::span<const double> max, std::span<const double> min, std::span<const double> fech, int periodo,
                std::span<double> cci) {
  if (max.size() < fech.size() || min.size() < fech.size() || cci.size() < fech.size()) {
    std::fill(cci.begin(), cci.end(), kSemValor);
    return false;
  }
  const int n = static_cast<int>(fech.size()) - 1;
  if (n < 0) return periodo >= 1;
  cci[0] = kSemValor;
  if (periodo < 1) {
    // No window: the mean and the deviation cannot be computed, and every
    // bar keeps the index's 0.
    std::fill(cci.begin() + 1, cci.begin() + n + 1, 0.0);
    return false;
  }
  const double* f = fech.data();
  const double* hi = max.data();
  const double* lo = min.data();
  double* out = cci.data();
  const auto fechDe = [f](int k) { return k >= 1 ? f[k] : 0.0; };
  SomaJanela janela(periodo);
  const int entreRecontagens = BarrasEntreRecontagens(periodo);
  int proximaRecontagem = 1;
  // Changes of close inside the window of bar i (into bars i - p + 2..i): a
  // full window without any is flat, whatever residue its sums hold.
  int mudancas = 0;
  const double inversoPeriodo = 1.0 / periodo;
  for (int i = 1; i <= n; ++i) {
    if (i >= proximaRecontagem) {
      janela.Recomeca(i, fechDe, true);
      proximaRecontagem = i + std::max(1, entreRecontagens);
    } else {
      janela.DeslizaComQuadrados(f[i], fechDe(i - periodo));
    }
    if (i >= 2) mudancas += f[i] != f[i - 1];
    const int sai = i - periodo + 1;  // the change into this bar leaves the window
    if (sai >= 2) mudancas -= f[sai] != f[sai - 1];
    const double variancia = janela.Variancia();
    if ((i >= periodo && mudancas == 0) || !(variancia > 0)) {
      out[i] = 0.0;  // no deviation: the division fails and the index keeps 0
      continue;
    }
    const double media = janela.Total() * inversoPeriodo;
    const double tipico = (hi[i] + lo[i] + f[i]) / 3.0;
    out[i] = (tipico - media) / (kConstanteCCI * std::sqrt(variancia));
  }
  return true;
}

}  // namespace qv
