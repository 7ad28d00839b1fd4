// The statistical-accumulation family (Acumulação Estatística, Super
// Swing-Trade, Super Vira-Mão) against their rules written out here, each
// chain run whole before the next as the studies describe it, on random
// series of 20,000 bars, on a steady rise, and as bars are appended.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

struct AcumCadeia {
  Vet Z, A, R;
};

// z starts at bar N and its mean at 2N, so the mean's window holds N computed values of z. With N
// = 21 the regime's first bar is 42; earlier bars stay 0.
AcumCadeia AcumCadeiaPelasRegras(const Vet& F, const Vet& L, int N) {
  const int n = static_cast<int>(F.size()) - 1;
  AcumCadeia c{Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  for (int b = N; b <= n; ++b) {
    double s = 0, q = 0;
    for (int k = b - N + 1; k <= b; ++k) s += F[k], q += F[k] * F[k];
    // For closes 1, 2, 3 and N = 3 the sums are 6 and 14, the variance (42 - 36) / 9 = 0.6667, the
    // deviation 0.816497 and the last z about 1.2247.
    const double r = (N * q - s * s) / (double(N) * N);
    const double d = r < 0 ? 0 : std::nearbyint(std::sqrt(r) * 1e6) / 1e6;
    if (d != 0) c.Z[b] = (F[b] - s / N) / d;
  }
  for (int b = 2 * N; b <= n; ++b) {
    double s = 0;
    for (int k = b - N + 1; k <= b; ++k) s += c.Z[k];
    c.A[b] = s / N;
    // The regime changes when mean, close and low agree, and otherwise carries over; once set it
    // does not return to 0.
    if (c.A[b] > 0 && F[b] >= F[b - 1] && L[b] >= L[b - 1]) c.R[b] = 1;
    else if (c.A[b] < 0 && F[b] <= F[b - 1] && L[b] <= L[b - 1]) c.R[b] = -1;
    else c.R[b] = c.R[b - 1];
  }
  return c;
}

Vet AcumSwingPelasRegras(const Vet& O, const Vet& H, const Vet& L, const Vet& F, int N, bool vendido) {
  const AcumCadeia c = AcumCadeiaPelasRegras(F, L, N);
  const int n = static_cast<int>(F.size()) - 1;
  // 1 is a position held and 2 one on its way out, kept while bars close above their open and
  // dropped to 0 by the first that does not. The sold side uses -1 and -2 with the comparisons
  // mirrored.
  Vet P(n + 1);
  for (int b = 2 * N; b <= n; ++b) {
    // The turn below looks back to b - 5, which must be bar 1 or later.
    const bool cabe = b >= 6;
    if (!vendido) {
      // Highs of 10, 11, 12, 13, 12.5, 12.8 make a top: three rises, then two bars under the peak.
      const bool topo = cabe && H[b] < H[b - 2] && H[b - 1] < H[b - 2] && H[b - 2] > H[b - 3] && H[b - 3] > H[b - 4] &&
                        H[b - 4] > H[b - 5];
      // An entry needs the regime to flip from -1 to 1 on this very bar, so a first regime coming
      // from 0 opens nothing. It is tested before the exits and wins over them.
      if (c.A[b] > 0 && c.Z[b] > 0 && c.R[b] == 1 && c.R[b - 1] == -1) P[b] = 1;
      else if (P[b - 1] == 2) P[b] = F[b] > O[b] ? 2 : 0;
      else if (topo || c.R[b] == -1) P[b] = F[b] > O[b] && P[b - 1] == 1 ? 2 : 0;
      else P[b] = P[b - 1];
    } else {
      const bool fundo = cabe && L[b] > L[b - 2] && L[b - 1] > L[b - 2] && L[b - 2] < L[b - 3] && L[b - 3] < L[b - 4] &&
                         L[b - 4] < L[b - 5];
      if (c.A[b] < 0 && c.Z[b] < 0 && c.R[b] == -1 && c.R[b - 1] == 1) P[b] = -1;
      else if (P[b - 1] == -2) P[b] = F[b] < O[b] ? -2 : 0;
      else if (fundo || c.R[b] == 1) P[b] = F[b] < O[b] && P[b - 1] == -1 ? -2 : 0;
      else P[b] = P[b - 1];
    }
  }
  return P;
}

Vet AcumViraMaoPelasRegras(const Vet& F, const Vet& L, int N, int M) {
  const AcumCadeia compra = AcumCadeiaPelasRegras(F, L, N);
  const AcumCadeia venda = AcumCadeiaPelasRegras(F, L, M);
  const int n = static_cast<int>(F.size()) - 1;
  Vet V(n + 1);
  // Waits for the selling chain even if the buying one has a regime earlier: with 18 and 30 the
  // first bar is 60.
  for (int b = 2 * M; b <= n; ++b) {
    // A sale needs a purchase to reverse, so the first position is bought, and after it the value
    // swings between 1 and -1 without returning to 0.
    if (compra.R[b] > 0) V[b] = 1;
    else if (V[b - 1] == 1 && venda.R[b] == -1) V[b] = -1;
    else V[b] = V[b - 1];
  }
  return V;
}

struct AcumBarras {
  Vet O, H, L, F;
};

AcumBarras AcumAleatoria(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-4, 4), sombra(0, 3);
  AcumBarras s{Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  double p = 800;
  for (int i = 1; i <= n; ++i) {
    s.O[i] = p + passo(g) * 0.25;
    p += passo(g) * 0.5;
    s.F[i] = p;
    s.H[i] = std::max(s.O[i], s.F[i]) + sombra(g) * 0.25;
    s.L[i] = std::min(s.O[i], s.F[i]) - sombra(g) * 0.25;
  }
  return s;
}

Vet AcumCorta(const Vet& v, size_t tam) { return Vet(v.begin(), v.begin() + tam); }

TEST(CompostosAcumulacao, TresEstudosIguaisAsRegrasEAoAcrescentarBarras) {
  const AcumBarras s = AcumAleatoria(20000, 5);
  const size_t tam = s.F.size(), curto = 9001;
  for (int N : {1, 2, 21, 40}) {
    SCOPED_TRACE(N);
    const AcumCadeia r = AcumCadeiaPelasRegras(s.F, s.L, N);
    Vet z(tam), a(tam), reg(tam);
    ASSERT_TRUE(CalculaAcumulacaoEstatistica(s.F, s.L, N, z, a, reg));
    EXPECT_EQ(z, r.Z);
    EXPECT_EQ(a, r.A);
    EXPECT_EQ(reg, r.R);

    for (bool vendido : {false, true}) {
      SCOPED_TRACE(vendido);
      const Vet P = AcumSwingPelasRegras(s.O, s.H, s.L, s.F, N, vendido);
      Vet p(tam);
      ASSERT_TRUE(CalculaSuperSwingTrade(s.O, s.H, s.L, s.F, N, vendido, z, a, reg, p));
      EXPECT_EQ(p, P);
      int lado = 0, contra = 0;
      for (double v : p) (vendido ? v < 0 : v > 0) ? ++lado : (v != 0 ? ++contra : 0);
      // With N = 1 every deviation is 0, so no z, regime or position arises and a minimum count
      // could not hold.
      if (N > 2) {
        EXPECT_GT(lado, 100);
      }
      EXPECT_EQ(contra, 0);  // one side only
      // The first 9,000 bars alone must give the same positions, so no bar may depend on later
      // ones.
      Vet p2(curto), z2(curto), a2(curto), r2(curto);
      ASSERT_TRUE(CalculaSuperSwingTrade(AcumCorta(s.O, curto), AcumCorta(s.H, curto), AcumCorta(s.L, curto),
                                         AcumCorta(s.F, curto), N, vendido, z2, a2, r2, p2));
      EXPECT_EQ(p2, AcumCorta(p, curto));
    }
  }
  for (auto [N, M] : {std::pair{18, 30}, std::pair{30, 18}, std::pair{3, 3}}) {
    SCOPED_TRACE(::testing::Message() << N << "/" << M);
    const Vet V = AcumViraMaoPelasRegras(s.F, s.L, N, M);
    Vet z(tam), a(tam), r(tam), z2(tam), a2(tam), r2(tam), v(tam), d(tam);
    ASSERT_TRUE(CalculaSuperViraMao(s.F, s.L, N, M, z, a, r, z2, a2, r2, v, d));
    EXPECT_EQ(v, V);
    const AcumCadeia cn = AcumCadeiaPelasRegras(s.F, s.L, N), cm = AcumCadeiaPelasRegras(s.F, s.L, M);
    for (size_t b = 1; b < tam; ++b) ASSERT_EQ(d[b], cn.Z[b] - cm.Z[b]) << b;
  }
}

TEST(CompostosAcumulacao, ViraMaoPadraoPlanoAte60ENuncaMaisPlano) {
  const AcumBarras s = AcumAleatoria(3000, 9);
  const size_t tam = s.F.size();
  Vet z(tam), a(tam), r(tam), z2(tam), a2(tam), r2(tam), v(tam), d(tam);
  ASSERT_TRUE(CalculaSuperViraMao(s.F, s.L, 18, 30, z, a, r, z2, a2, r2, v, d));
  for (size_t b = 1; b < 60; ++b) EXPECT_EQ(v[b], 0) << b;
  size_t primeiro = 0;
  // 0 means not found, which works because the search starts at 60.
  for (size_t b = 60; b < tam && !primeiro; ++b)
    if (v[b] != 0) primeiro = b;
  ASSERT_GT(primeiro, 0u);
  for (size_t b = primeiro; b < tam; ++b) ASSERT_NE(v[b], 0) << b;
}

TEST(CompostosAcumulacao, AltaConstanteCompraDesde2N) {
  const int n = 80, N = 10;
  Vet F(n + 1), L(n + 1);
  for (int i = 1; i <= n; ++i) F[i] = 100 + i, L[i] = 99 + i;
  Vet z(n + 1), a(n + 1), r(n + 1);
  ASSERT_TRUE(CalculaAcumulacaoEstatistica(F, L, N, z, a, r));
  for (int b = 1; b <= n; ++b) {
    EXPECT_EQ(SinalPorSinal(r[b]), b >= 2 * N ? DecisaoOsc::Compra : DecisaoOsc::Zera) << b;
    if (b >= N) {
      EXPECT_GT(z[b], 0) << b;
    }
  }
  // A period of 0 has no value: every bar flat.
  EXPECT_FALSE(CalculaAcumulacaoEstatistica(F, L, 0, z, a, r));
  // r still held the earlier call's 1s from bar 20 on, so the refused call has to clear its
  // output, not merely return false.
  for (int b = 1; b <= n; ++b) EXPECT_EQ(SinalPorSinal(r[b]), DecisaoOsc::Zera);
}

}  // namespace
}  // namespace qv
