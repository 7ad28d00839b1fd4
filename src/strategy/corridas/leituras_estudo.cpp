#include "strategy/corridas/leituras_estudo.h"

#include <cmath>

#include "indicadores/estudo_medias.h"

namespace qv {

void CruzamentoMedias::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  const int p1 = parametros[0], p2 = parametros[1];
  if (p1 < 1 || p2 < 1 || n < 1) return;
  // Per thread, so that the jobs of a run allocate nothing here.
  thread_local std::vector<double> m1, m2;
  m1.resize(static_cast<size_t>(n) + 1);
  m2.resize(static_cast<size_t>(n) + 1);
  if (!MediaSimples(serie.Fechs(), p1, 1, n, 1, m1) || !MediaSimples(serie.Fechs(), p2, 1, n, 1, m2)) return;
  Cruza(n, p1, p2, m1, m2, saida);
}

void CruzamentoMedias::LeiturasPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                           std::vector<LeituraBarra>& saida, SeriesPartilhadas& partilhadas) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  const int p1 = parametros[0], p2 = parametros[1];
  if (p1 < 1 || p2 < 1 || n < 1) return;
  // An average that cannot be made is left empty: no reading from it.
  const auto media = [&](int p) -> const std::vector<double>& {
    return partilhadas.Serie(this, p, [&](std::vector<double>& m) {
      m.resize(static_cast<size_t>(n) + 1);
      if (!MediaSimples(serie.Fechs(), p, 1, n, 1, m)) m.clear();
    });
  };
  const std::vector<double>& m1 = media(p1);
  const std::vector<double>& m2 = media(p2);
  if (m1.empty() || m2.empty()) return;
  Cruza(n, p1, p2, m1, m2, saida);
}

void CruzamentoMedias::Cruza(int n, int p1, int p2, const std::vector<double>& m1, const std::vector<double>& m2,
                             std::vector<LeituraBarra>& saida) const {
  // An average counts bars before the first as copies of the first close:
  // a reading starts once both periods are filled with real bars.
  const int inicio = std::max(p1, p2);
  for (int k = inicio; k <= n; ++k) {
    const double a = m1[static_cast<size_t>(k)], b = m2[static_cast<size_t>(k)];
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    LeituraBarra& l = saida[static_cast<size_t>(k)];
    l.marca = true;
    l.tipo = a > b ? TipoSinalBarra::Compra : a < b ? TipoSinalBarra::Venda : TipoSinalBarra::Zera;
  }
}

}  // namespace qv
