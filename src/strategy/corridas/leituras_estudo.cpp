#include "strategy/corridas/leituras_estudo.h"

#include <algorithm>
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
  const int p1 = parametros[0], p2 = parametros[1];
  if (p1 < 1 || p2 < 1 || n < 1) {
    saida.assign(static_cast<size_t>(std::max(n, 0)) + 1, LeituraBarra{});
    return;
  }
  // An average that cannot be made is left empty: no reading from it.
  const auto media = [&](int p) -> const std::vector<double>& {
    return partilhadas.Serie(this, p, [&](std::vector<double>& m) {
      m.resize(static_cast<size_t>(n) + 1);
      if (!MediaSimples(serie.Fechs(), p, 1, n, 1, m)) m.clear();
    });
  };
  const std::vector<double>& m1 = media(p1);
  const std::vector<double>& m2 = media(p2);
  if (m1.empty() || m2.empty()) {
    saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
    return;
  }
  Cruza(n, p1, p2, m1, m2, saida);
}

void CruzamentoMedias::Cruza(int n, int p1, int p2, const std::vector<double>& m1, const std::vector<double>& m2,
                             std::vector<LeituraBarra>& saida) const {
  // Every entry written in one pass (a job's readings are rewritten in
  // place, never cleared first). An average counts bars before the first
  // as copies of the first close: a reading starts once both periods are
  // filled with real bars.
  saida.resize(static_cast<size_t>(n) + 1);
  const int inicio = std::min(std::max(p1, p2), n + 1);
  LeituraBarra* l = saida.data();
  for (int k = 0; k < inicio; ++k) l[k] = LeituraBarra{};
  const double* a = m1.data();
  const double* b = m2.data();
  for (int k = inicio; k <= n; ++k) {
    LeituraBarra x{};
    if (std::isfinite(a[k]) && std::isfinite(b[k])) {
      x.marca = true;
      x.tipo = a[k] > b[k] ? TipoSinalBarra::Compra : a[k] < b[k] ? TipoSinalBarra::Venda : TipoSinalBarra::Zera;
    }
    l[k] = x;
  }
}

}  // namespace qv
