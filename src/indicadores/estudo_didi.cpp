#include "indicadores/estudo_didi.h"

#include <algorithm>

namespace qv {

bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidi& saida) {
  const size_t tam = fech.size();
  if (saida.tipo.size() < tam || saida.barra.size() < tam) return false;
  std::fill_n(saida.tipo.begin(), tam, Agulhada::Nenhuma);
  std::fill_n(saida.barra.begin(), tam, 0);
  if (abert.size() != tam || max.size() != tam || min.size() != tam || m1.size() != tam || m2.size() != tam ||
      m3.size() != tam)
    return false;

  auto corpo = [&](int b) {
    const double o = abert[b], c = fech[b];
    const double baixo = c >= o ? o : c, alto = c >= o ? c : o;
    return baixo <= m1[b] && m1[b] <= alto && baixo <= m2[b] && m2[b] <= alto && baixo <= m3[b] && m3[b] <= alto;
  };
  const int fim = std::min(ultima, static_cast<int>(tam) - 1);
  for (int i = 2; i <= fim; ++i) {
    int b = i - 1;
    if (!corpo(b)) {
      b = i - 2;
      if (b < 1 || !corpo(b)) continue;
    }
    const double a1 = m1[i], a2 = m2[i], a3 = m3[i];
    if (a1 >= a2 && a1 >= a3 && a2 >= a3) {
      if (fech[i] >= max[b]) saida.tipo[i] = Agulhada::Compra, saida.barra[i] = b;
    } else if (a1 <= a2 && a1 <= a3 && a2 <= a3) {
      if (fech[i] <= min[b]) saida.tipo[i] = Agulhada::Venda, saida.barra[i] = b;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The paint step: every confirmed needle of the history up to the last bar
// in view is circled, green for a buy and magenta for a sell; when the
// strategy trades the needles, every bar registers a buy, a sell or a flat.

}  // namespace qv
