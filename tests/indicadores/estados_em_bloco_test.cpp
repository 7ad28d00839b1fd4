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

// The Swing-Trade's tables on every width against the position rule, for
// each size the bar before may hold, on both sides.
TEST(EstadosEmBloco, EveryVectorWidthGivesTheSwingRuleForEachPreviousSize) {
  const size_t tam = 300;
  const auto a = ValoresQueEmpatam(tam, 7), z = ValoresQueEmpatam(tam, 8), f = ValoresQueEmpatam(tam, 9);
  const auto ab = ValoresQueEmpatam(tam, 10);
  // Extremes in swings up and down, some with ties or a NaN in them, so
  // that each of the swing's five tests decides now and then.
  const double nan = std::nan("");
  const std::vector<std::vector<double>> motivos = {
      {1, 2, 3, 4, 5, 4, 3}, {1, 1, 3, 4, 5, 4, 3}, {1, 2, 2, 4, 5, 4, 3}, {1, 2, 3, 3, 5, 4, 3},
      {1, 2, 3, 4, 4, 3, 2}, {1, 2, 3, 4, 5, 5, 3}, {1, 2, 3, 4, 5, 4, 5}, {5, 4, 3, 2, 1, 2, 3},
      {5, 5, 3, 2, 1, 2, 3}, {5, 4, 4, 2, 1, 2, 3}, {5, 4, 3, 2, 2, 3, 1}, {5, 4, 3, 2, 1, 1, 3},
      {1, nan, 3, 4, 5, 4, 3}, {5, 4, 3, -0.0, 0.0, 2, 3}};
  std::vector<double> x;
  std::mt19937 g(13);
  while (x.size() < tam) {
    const auto& m = motivos[g() % motivos.size()];
    x.insert(x.end(), m.begin(), m.end());
  }
  // Regimes of -1, 0 and +1 mostly, with the odd value that is none.
  auto r = ValoresQueEmpatam(tam, 12);
  for (size_t i = 0; i < tam; ++i)
    if (i % 7 != 3) r[i] = static_cast<double>(static_cast<int>(i * 2654435761u % 3) - 1);
  int caminhos = 0;
  for (VetoresSomas vetores : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(vetores)) continue;
    ++caminhos;
    for (double lado : {1.0, -1.0})
      for (int quantas : {0, 1, 3, 8, 13, 64, 255, 290}) {
        const int de = 6;
        std::vector<int64_t> t(static_cast<size_t>(quantas), -1);
        TabelasSwingCom(vetores, {a.data() + de, z.data() + de, r.data() + de, f.data() + de, ab.data() + de,
                                  x.data() + de},
                        quantas, lado, t.data());
        for (int j = 0; j < quantas; ++j) {
          const size_t b = static_cast<size_t>(de + j);
          const bool longo = lado > 0;
          const bool cor = longo ? f[b] > ab[b] : f[b] < ab[b];
          const bool virada = longo ? x[b] < x[b - 2] && x[b - 1] < x[b - 2] && x[b - 2] > x[b - 3] &&
                                          x[b - 3] > x[b - 4] && x[b - 4] > x[b - 5]
                                    : x[b] > x[b - 2] && x[b - 1] > x[b - 2] && x[b - 2] < x[b - 3] &&
                                          x[b - 3] < x[b - 4] && x[b - 4] < x[b - 5];
          const bool entra = longo ? a[b] > 0 && z[b] > 0 && r[b] == 1 && r[b - 1] == -1
                                   : a[b] < 0 && z[b] < 0 && r[b] == -1 && r[b - 1] == 1;
          const bool contra = r[b] == -lado;
          for (int antes = 0; antes <= 2; ++antes) {
            int depois;
            if (entra) depois = 1;
            else if (antes == 2) depois = cor ? 2 : 0;
            else if (virada || contra) depois = cor && antes == 1 ? 2 : 0;
            else depois = antes;
            SCOPED_TRACE(::testing::Message() << int(vetores) << " side " << lado << " bar " << b << " from "
                                              << antes << " of " << quantas);
            EXPECT_EQ((t[static_cast<size_t>(j)] >> (4 * antes)) & 0xF, 4 * depois);
          }
        }
      }
  }
  EXPECT_GE(caminhos, 1);
}

}  // namespace
}  // namespace qv
