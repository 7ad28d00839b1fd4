// The statistical accumulation with candlestick confirmation against its
// rules written out here: the graded regime, the bearish patterns that sell
// first (the abandoned baby alone, or with the engulfing and the dark
// cloud), on a random series of 20,000 bars and on hand-made cases.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

// Bars are numbered from 1; element 0 is padding, here and in the result vectors.
struct AcBarras {
  Vet O, H, L, C;
};

// Prices move in steps of 0.5, so equal closes and lows do occur and exercise the >= and <= tests.
AcBarras AcAleatoria(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-8, 8), corpo(-6, 6), sombra(0, 3);
  AcBarras s{Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  double p = 100;
  for (int i = 1; i <= n; ++i) {
    s.O[i] = p + passo(g) * 0.5;
    s.C[i] = s.O[i] + corpo(g) * 0.5;
    s.H[i] = std::max(s.O[i], s.C[i]) + sombra(g) * 0.5;
    s.L[i] = std::min(s.O[i], s.C[i]) - sombra(g) * 0.5;
    p = s.C[i];
  }
  return s;
}

// The bearish forms, strong, as the candlestick studies state them.
bool AcBebeBaixa(const AcBarras& s, int i) {
  const double meio = std::min(s.O[i - 1], s.C[i - 1]);  // the middle body's bottom
  // Bodies of 100 to 101, 103 to 104 and 99 to 100 qualify, if the first bar's high also tops the
  // one before it. Reads bar i - 3, so i must be 4 or more.
  return meio > std::max(s.O[i - 2], s.C[i - 2]) && std::max(s.O[i], s.C[i]) < meio && s.H[i - 2] > s.H[i - 3];
}
// For example 100 up to 102 followed by 103 down to 99, with the first bar above its predecessor
// in close and high.
bool AcEnvolventeBaixa(const AcBarras& s, int i) {
  return s.C[i - 1] > s.O[i - 1] && s.C[i] < s.O[i] && s.O[i] > s.C[i - 1] && s.C[i] < s.O[i - 1] &&
         s.C[i - 1] > s.C[i - 2] && s.H[i - 1] > s.H[i - 2];
}
bool AcNuvemNegra(const AcBarras& s, int i) {
  // After a body from 100 to 103 a third is 1: the black bar must open above 104 and close below
  // 102 yet above 100, so it can never also count as an engulfing.
  const double B = s.C[i - 1] - s.O[i - 1];
  return B > 0 && s.C[i] < s.O[i] && s.O[i] > s.C[i - 1] + B / 3 && s.C[i] < s.C[i - 1] - B / 3 &&
         s.C[i] > s.O[i - 1] && s.H[i - 1] > s.H[i - 2];
}

struct AcRef {
  Vet Z, A, R, G;
};

AcRef AcPelasRegras(const AcBarras& s, int N, bool tres) {
  const int n = static_cast<int>(s.C.size()) - 1;
  AcRef r{Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  for (int b = N; b <= n; ++b) {
    double sm = 0, q = 0;
    for (int k = b - N + 1; k <= b; ++k) sm += s.C[k], q += s.C[k] * s.C[k];
    const double v = (N * q - sm * sm) / (double(N) * N);
    // Rounding can make the variance slightly negative, which counts as no deviation; z then stays
    // 0 instead of being divided by it.
    const double d = v < 0 ? 0 : std::nearbyint(std::sqrt(v) * 1e6) / 1e6;
    if (d != 0) r.Z[b] = (s.C[b] - sm / N) / d;
  }
  for (int b = 2 * N; b <= n; ++b) {
    double sm = 0;
    for (int k = b - N + 1; k <= b; ++k) sm += r.Z[k];
    r.A[b] = sm / N;
    const double ant = r.R[b - 1];
    // The limits of 0.1 let a full 1 come only out of a flat or opposite regime. The next bar
    // holds it as 0.5, so a run reads 1, 0.5, 0.5 until it turns to -1.
    if (r.A[b] > 0 && ant < 0.1 && s.C[b] >= s.C[b - 1] && s.L[b] >= s.L[b - 1]) r.R[b] = 1;
    else if (r.A[b] < 0 && ant > -0.1 && s.C[b] <= s.C[b - 1] && s.L[b] <= s.L[b - 1]) r.R[b] = -1;
    else r.R[b] = ant > 0 ? 0.5 : ant < 0 ? -0.5 : 0;
    const bool padrao = b >= 4 && (AcBebeBaixa(s, b) || (tres && (AcEnvolventeBaixa(s, b) || AcNuvemNegra(s, b))));
    // A pattern sells even on a bar where the regime turns to 1. The 0.5 of a held regime does not
    // buy back, so the sale lasts until a later bar has a regime of exactly 1.
    r.G[b] = padrao || r.R[b] == -1 ? -1 : r.R[b] == 1 ? 1 : r.G[b - 1];
  }
  return r;
}

TEST(CompostosAcumulacaoCandles, IgualAsRegrasEmSerieAleatoria) {
  const AcBarras s = AcAleatoria(20000, 17);
  const size_t tam = s.C.size();
  for (bool tres : {false, true})
    for (int N : {2, 21}) {
      SCOPED_TRACE(::testing::Message() << tres << " " << N);
      const AcRef r = AcPelasRegras(s, N, tres);
      Vet z(tam), a(tam), reg(tam), g(tam);
      ASSERT_TRUE(CalculaAcumulacaoCandles({s.O, s.H, s.L, s.C}, N, tres, z, a, reg, g));
      EXPECT_EQ(z, r.Z);
      EXPECT_EQ(a, r.A);
      EXPECT_EQ(reg, r.R);
      EXPECT_EQ(g, r.G);
    }
  // The three-candle study sells on more bars than the baby alone.
  Vet z(tam), a(tam), reg(tam), g1(tam), g3(tam);
  ASSERT_TRUE(CalculaAcumulacaoCandles({s.O, s.H, s.L, s.C}, 21, false, z, a, reg, g1));
  ASSERT_TRUE(CalculaAcumulacaoCandles({s.O, s.H, s.L, s.C}, 21, true, z, a, reg, g3));
  EXPECT_GT(std::count(g3.begin(), g3.end(), -1.0), std::count(g1.begin(), g1.end(), -1.0));
}

TEST(CompostosAcumulacaoCandles, AltaContinuaCompraEPrimeiroBarraUm) {
  const int n = 60, N = 5;
  AcBarras s{Vet(n + 1), Vet(n + 1), Vet(n + 1), Vet(n + 1)};
  for (int i = 1; i <= n; ++i) {
    s.O[i] = 100 + i;
    s.C[i] = s.O[i] + 0.5;  // white bars, rising: no bearish pattern
    s.H[i] = s.C[i] + 0.2;
    s.L[i] = s.O[i] - 0.2;
  }
  Vet z(n + 1), a(n + 1), r(n + 1), g(n + 1);
  ASSERT_TRUE(CalculaAcumulacaoCandles({s.O, s.H, s.L, s.C}, N, true, z, a, r, g));
  // Bar 10 is the first with a full window of z values, and coming from 0 it gets the full 1.
  EXPECT_EQ(r[2 * N], 1);
  for (int b = 2 * N + 1; b <= n; ++b) EXPECT_EQ(r[b], 0.5) << b;
  for (int b = 2 * N; b <= n; ++b) EXPECT_EQ(g[b], 1) << b;
  for (int b = 1; b < 2 * N; ++b) EXPECT_EQ(g[b], 0) << b;
}

}  // namespace
}  // namespace qv
