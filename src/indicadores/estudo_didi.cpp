/*
 * Marks the bars that confirm a needle, through one template whose element types follow the output
 * spans, so that the enum and numeric forms share a single scan. The outputs are cleared first,
 * and then only confirming bars are written, each with its needle's bar number. The two public
 * overloads differ only in the output they pass on.
 */
#include "indicadores/estudo_didi.h"

#include "indicadores/estado_numerico.h"

#include <algorithm>

namespace qv {
namespace {

// The needles written as the output asks: the painters' enum and bar
// number, or the table's numbers.
template <typename Saida>
bool AgulhadasDidiDe(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                     std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                     std::span<const double> m3, int ultima, const Saida& saida) {
  using Tipo = typename decltype(saida.tipo)::value_type;
  using Barra = typename decltype(saida.barra)::value_type;
  const size_t tam = fech.size();
  // Checked before the fills, which write tam entries: outputs that are too short are left
  // untouched.
  if (saida.tipo.size() < tam || saida.barra.size() < tam) return false;
  std::fill_n(saida.tipo.begin(), tam, EstadoComo<Tipo>(Agulhada::Nenhuma));
  std::fill_n(saida.barra.begin(), tam, BarraComo<Barra>(0));
  if (abert.size() != tam || max.size() != tam || min.size() != tam || m1.size() != tam || m2.size() != tam ||
      m3.size() != tam)
    return false;

  // A NaN price or average fails the comparisons, so such a bar is never a needle.
  auto corpo = [&](int b) {
    const double o = abert[b], c = fech[b];
    const double baixo = c >= o ? o : c, alto = c >= o ? c : o;
    return baixo <= m1[b] && m1[b] <= alto && baixo <= m2[b] && m2[b] <= alto && baixo <= m3[b] && m3[b] <= alto;
  };
  const int fim = std::min(ultima, static_cast<int>(tam) - 1);
  for (int i = 2; i <= fim; ++i) {
    // Bar i - 2 is tried only when i - 1 is no needle: one at i - 1 that fails to confirm is not
    // replaced by the older one. At i = 2 the older candidate would be the empty bar 0, hence the
    // b < 1 test.
    int b = i - 1;
    if (!corpo(b)) {
      b = i - 2;
      if (b < 1 || !corpo(b)) continue;
    }
    const double a1 = m1[i], a2 = m2[i], a3 = m3[i];
    if (a1 >= a2 && a1 >= a3 && a2 >= a3) {
      // With a needle at bar 4 whose high is 12, averages 11, 10.5 and 10 and a close of 12 at bar
      // 5 give a buy there, with barra 4.
      if (fech[i] >= max[b]) saida.tipo[i] = EstadoComo<Tipo>(Agulhada::Compra), saida.barra[i] = BarraComo<Barra>(b);
    } else if (a1 <= a2 && a1 <= a3 && a2 <= a3) {
      if (fech[i] <= min[b]) saida.tipo[i] = EstadoComo<Tipo>(Agulhada::Venda), saida.barra[i] = BarraComo<Barra>(b);
    }
  }
  return true;
}

}  // namespace

bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidi& saida) {
  return AgulhadasDidiDe(abert, max, min, fech, m1, m2, m3, ultima, saida);
}

bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidiNumerica& saida) {
  return AgulhadasDidiDe(abert, max, min, fech, m1, m2, m3, ultima, saida);
}

}  // namespace qv
