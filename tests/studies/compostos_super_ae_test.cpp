// The Super Acumulação Estatística kernel against the study's four passes
// written out here (each window summed afresh, the population deviation
// from the count, sum and sum of squares, rounded to 6 decimals), on a
// random series of 20,000 bars, with the defaults' first rule bar 67, as
// bars are appended, and on flat stretches whose deviation is 0.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

struct AERef {
  std::vector<double> M, Z, A, D, E, V, S;
};

double AEDesvio(int n, double s, double q) {
  const double r = (n * q - s * s) / (double(n) * n);
  return r < 0 ? 0 : std::nearbyint(std::sqrt(r) * 1e6) / 1e6;
}

AERef AEPelasRegras(const std::vector<double>& F, const std::vector<double>& L, int N1, int N2, int N3) {
  const int n = static_cast<int>(F.size()) - 1;
  AERef r;
  for (auto* v : {&r.M, &r.Z, &r.A, &r.D, &r.E, &r.V, &r.S}) v->assign(n + 1, 0);
  for (int b = N1; b <= n; ++b) {
    double s = 0, q = 0;
    for (int k = b - N1 + 1; k <= b; ++k) s += F[k], q += F[k] * F[k];
    const double d = AEDesvio(N1, s, q);
    r.M[b] = s / N1;
    if (d != 0) r.Z[b] = (F[b] - r.M[b]) / d;
  }
  for (int b = N2; b <= n; ++b) {
    double s = 0, q = 0;
    for (int k = b - N2 + 1; k <= b; ++k) s += F[k], q += F[k] * F[k];
    r.D[b] = AEDesvio(N2, s, q);
  }
  for (int b = N2 + N3; b <= n; ++b) {
    double s = 0;
    for (int k = b - N3 + 1; k <= b; ++k) s += r.D[k];
    r.E[b] = s / N3;
  }
  for (int b = 2 * N1; b <= n; ++b) {
    double s = 0;
    for (int k = b - N1 + 1; k <= b; ++k) s += r.Z[k];
    r.A[b] = s / N1;
    if (b <= N2 + N3) continue;
    if (r.D[b] < r.E[b] && F[b] > r.M[b]) r.V[b] = 1;
    else if (r.D[b] > r.E[b] && F[b] < r.M[b]) r.V[b] = -1;
    else r.V[b] = r.V[b - 1];
    if (r.V[b] != 1 && r.V[b] != -1) r.S[b] = 0;
    else if (r.A[b] > 0 && F[b] >= F[b - 1] && L[b] >= L[b - 1]) r.S[b] = r.V[b] == 1 ? 1 : r.S[b - 1];
    else if (r.A[b] < 0 && F[b] <= F[b - 1] && L[b] <= L[b - 1]) r.S[b] = r.V[b] == -1 ? -1 : r.S[b - 1];
    else r.S[b] = r.S[b - 1];
  }
  return r;
}

struct AESaida {
  std::vector<double> z, a, d, e, v, s;
  explicit AESaida(size_t t) : z(t), a(t), d(t), e(t), v(t), s(t) {}
  bool Calcula(const std::vector<double>& F, const std::vector<double>& L, double n1, double n2, double n3) {
    return CalculaSuperAE(F, L, n1, n2, n3, z, a, d, e, v, s);
  }
};

// A walk whose volatility changes in spells, with unchanged closes and
// flat stretches now and then.
void AEAleatoria(int n, unsigned semente, std::vector<double>& F, std::vector<double>& L) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-4, 4);
  F.assign(n + 1, 0);
  L.assign(n + 1, 0);
  double p = 2500, escala = 1;
  for (int i = 1; i <= n; ++i) {
    if (i % 300 == 0) escala = 0.25 + (g() % 8) * 0.5;
    if (i % 997 < 30) {
      F[i] = p;  // a flat stretch: deviation 0
    } else {
      p += passo(g) * escala * 0.5;
      F[i] = std::round(p * 100) / 100;
    }
    L[i] = F[i] - (g() % 5) * 0.25;
  }
}

TEST(CompostosSuperAE, IgualAsRegrasEmSerieAleatoria) {
  std::vector<double> F, L;
  AEAleatoria(20000, 11, F, L);
  struct {
    int n1, n2, n3;
    bool ambosLados;  // periods of 1 never leave the flat state
  } casos[] = {{21, 56, 10, true}, {5, 8, 3, true}, {40, 10, 2, true}, {1, 1, 1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.n1 << "/" << c.n2 << "/" << c.n3);
    const AERef r = AEPelasRegras(F, L, c.n1, c.n2, c.n3);
    AESaida s(F.size());
    ASSERT_TRUE(s.Calcula(F, L, c.n1, c.n2, c.n3));
    int longos = 0, curtos = 0;
    for (size_t b = 1; b < F.size(); ++b) {
      ASSERT_EQ(s.z[b], r.Z[b]) << b;
      ASSERT_EQ(s.a[b], r.A[b]) << b;
      ASSERT_EQ(s.d[b], r.D[b]) << b;
      ASSERT_EQ(s.e[b], r.E[b]) << b;
      ASSERT_EQ(s.v[b], r.V[b]) << b;
      ASSERT_EQ(s.s[b], r.S[b]) << b;
      longos += s.s[b] > 0;
      curtos += s.s[b] < 0;
    }
    if (c.ambosLados) {
      EXPECT_GT(longos, 100);
      EXPECT_GT(curtos, 100);
    } else {
      EXPECT_EQ(longos + curtos, 0);
    }
    // Fewer bars: every bar they hold reads as before.
    const size_t curto = 7777;
    std::vector<double> F2(F.begin(), F.begin() + curto), L2(L.begin(), L.begin() + curto);
    AESaida s2(curto);
    ASSERT_TRUE(s2.Calcula(F2, L2, c.n1, c.n2, c.n3));
    for (size_t b = 1; b < curto; ++b) ASSERT_EQ(s2.s[b], s.s[b]) << b;
  }
}

TEST(CompostosSuperAE, PrimeiraBarraDaRegraComOsPadroes) {
  std::vector<double> F, L;
  AEAleatoria(400, 3, F, L);
  AESaida s(F.size());
  ASSERT_TRUE(s.Calcula(F, L, 21, 56, 10));
  EXPECT_EQ(InicioSuperAE(21, 56, 10), 67);
  for (int b = 1; b <= 66; ++b) {
    EXPECT_EQ(s.v[b], 0) << b;
    EXPECT_EQ(s.s[b], 0) << b;
    if (b < 21) {
      EXPECT_EQ(s.z[b], 0) << b;
    }
    if (b < 42) {
      EXPECT_EQ(s.a[b], 0) << b;
    }
  }
  EXPECT_NE(s.v[67], 0);  // the walk decides a regime at once
  EXPECT_EQ(InicioSuperAE(30, 10, 5), 60);
}

TEST(CompostosSuperAE, DesvioZeroDeixaOZEmZero) {
  std::vector<double> F(60, 10.0), L(60, 9.5);
  F[0] = L[0] = 0;
  AESaida s(F.size());
  ASSERT_TRUE(s.Calcula(F, L, 5, 8, 3));
  for (size_t b = 1; b < F.size(); ++b) {
    EXPECT_EQ(s.z[b], 0) << b;
    EXPECT_EQ(s.s[b], 0) << b;  // no regime is ever decided: D = E
  }
}

TEST(CompostosSuperAE, ParametrosInvalidosNaoDaoValor) {
  std::vector<double> F{0, 1, 2, 3, 4}, L{0, 1, 2, 3, 4};
  for (auto [n1, n2, n3] : {std::tuple{0.0, 56.0, 10.0}, std::tuple{21.0, -1.0, 10.0}, std::tuple{21.0, 56.0, 0.0}}) {
    AESaida s(F.size());
    EXPECT_FALSE(s.Calcula(F, L, n1, n2, n3));
    for (size_t b = 1; b < F.size(); ++b) EXPECT_EQ(SinalPorSinal(s.s[b]), DecisaoOsc::Zera);
    EXPECT_EQ(InicioSuperAE(n1, n2, n3), 0);
  }
}

}  // namespace
}  // namespace qv
