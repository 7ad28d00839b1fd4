// The state loops' per-bar codes on every set of vectors the processor has,
// against the tests written out one bar at a time, over values drawn from a
// few that tie, are zeros of both signs, infinite or not a number (every
// comparison with NaN is false: the bar keeps its state).
#include "indicadores/estados_em_bloco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace qv {
namespace {

std::vector<double> ValoresQueEmpatam(size_t n, unsigned semente) {
  const double inf = std::numeric_limits<double>::infinity();
  const double poucos[] = {1, 2, -1, 0.0, -0.0, inf, -inf, std::nan(""), 1.5};
  std::mt19937 g(semente);
  std::vector<double> v(n);
  for (auto& x : v) x = poucos[g() % std::size(poucos)];
  return v;
}

int64_t PelaRegra(bool mais, bool menos) { return mais ? 1 : menos ? -1 : 0; }

TEST(EstadosEmBloco, EveryVectorWidthGivesTheCodesOfTheTestsBarByBar) {
  const size_t tam = 300;
  const auto a = ValoresQueEmpatam(tam, 1), f = ValoresQueEmpatam(tam, 2), l = ValoresQueEmpatam(tam, 3);
  const auto d = ValoresQueEmpatam(tam, 4), e = ValoresQueEmpatam(tam, 5), m = ValoresQueEmpatam(tam, 6);
  int caminhos = 0;
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    ++caminhos;
    for (int de : {1, 6})
      for (int quantas : {0, 1, 3, 8, 13, 64, 255, 293}) {
        std::vector<int64_t> alta(static_cast<size_t>(quantas), 7), vol(static_cast<size_t>(quantas), 7);
        CodigosDeAltaCom(vetores, a.data() + de, f.data() + de, l.data() + de, quantas, alta.data());
        CodigosDeVolatilidadeCom(vetores, d.data() + de, e.data() + de, f.data() + de, m.data() + de, quantas,
                                 vol.data());
        for (int j = 0; j < quantas; ++j) {
          const size_t b = static_cast<size_t>(de + j);
          SCOPED_TRACE(::testing::Message() << int(vetores) << " bar " << b << " of " << quantas);
          EXPECT_EQ(alta[j], PelaRegra(a[b] > 0 && f[b] >= f[b - 1] && l[b] >= l[b - 1],
                                       a[b] < 0 && f[b] <= f[b - 1] && l[b] <= l[b - 1]));
          EXPECT_EQ(vol[j], PelaRegra(d[b] < e[b] && f[b] > m[b], d[b] > e[b] && f[b] < m[b]));
        }
      }
  }
  EXPECT_GE(caminhos, 1);
}

}  // namespace
}  // namespace qv
