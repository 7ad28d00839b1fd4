// The Super Sinal family and the Super Day-Trade - Opções against their
// rules written out here, every window summed afresh, on random series of
// 20,000 bars, and the cases where a comparison would read a series before
// it has a value (no trigger comes from there).
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

using Vet = std::vector<double>;

// Population deviation of the N closes ending at i, from their sum and sum of squares. Closes 1
// and 3 give s = 4, q = 10 and v = (2 * 10 - 16) / 4 = 1. Callers keep i >= N, so the window never
// reaches bar 0.
double SsDesvio(const Vet& F, int i, int N) {
  double s = 0, q = 0;
  for (int k = i - N + 1; k <= i; ++k) s += F[k], q += F[k] * F[k];
  const double v = (N * q - s * s) / (double(N) * N);
  // Rounding error can push v just below 0, where sqrt would give NaN. The 6-decimal rounding
  // matters because results are compared for exact equality.
  return v < 0 ? 0 : std::nearbyint(std::sqrt(v) * 1e6) / 1e6;
}

Vet SsPelasRegras(const Vet& F, int N1, int N2, int N3, ModoSuperSinal modo) {
  const int n = static_cast<int>(F.size()) - 1;
  Vet M(n + 1), D(n + 1), E(n + 1), S(n + 1);
  for (int i = N1; i <= n; ++i) {
    double s = 0;
    for (int k = i - N1 + 1; k <= i; ++k) s += F[k];
    M[i] = s / N1;
  }
  for (int i = N2; i <= n; ++i) D[i] = SsDesvio(F, i, N2);
  double g1 = 0, g2 = 0;
  // The first mean reads D only where it has values: with 56/10 it starts at bar 66 and covers
  // bars 57 to 66.
  for (int i = N2 + N3; i <= n; ++i) {
    double s = 0;
    for (int k = i - N3 + 1; k <= i; ++k) s += D[k];
    E[i] = s / N3;
    const bool calmo = D[i] < E[i], agitado = D[i] > E[i];
    // Before bar N1, M is still 0 and a positive close would count as above it. With 80/20/5 this
    // guard matters from bar 25 to bar 79.
    const bool acima = i >= N1 && F[i] > M[i], abaixo = i >= N1 && F[i] < M[i];
    // Ties, such as D equal to E or a close equal to its average, change nothing and keep the
    // previous state.
    S[i] = S[i - 1];
    if (modo == ModoSuperSinal::Sinal) {
      if (calmo && acima) S[i] = 1000;
      else if (agitado && abaixo) S[i] = -1000;
      continue;
    }
    // At most one of these four conditions holds on a bar, so g1 and g2 change separately and each
    // keeps its last value until its own opposite arrives.
    if (calmo && acima) g1 = 1000;
    if (agitado && abaixo) g1 = -1000;
    if (calmo && abaixo) g2 = 1000;
    if (agitado && acima) g2 = -1000;
    // With g1 and g2 both 1000, Trade keeps its state while DayTrade goes to -1000. The long
    // condition is the same in both modes.
    if (g1 == 1000 && g2 == -1000) S[i] = 1000;
    else if (g1 == -1000 || (modo == ModoSuperSinal::DayTrade && g2 == 1000)) S[i] = -1000;
  }
  return S;
}

Vet SsAleatoria(int n, unsigned semente, Vet* O = nullptr, Vet* NG = nullptr) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-5, 5), corpo(-8, 8), negocios(20, 200);
  Vet F(n + 1);
  if (O) O->assign(n + 1, 0);
  if (NG) NG->assign(n + 1, 0);
  double p = 500, escala = 1;
  for (int i = 1; i <= n; ++i) {
    // The step scale is redrawn between 0.5 and 3 at each multiple of 250 bars, so the deviation
    // moves to both sides of its mean.
    if (i % 250 == 0) escala = 0.5 + (g() % 6) * 0.5;
    // The open is the previous p before rounding, taken before p moves. Asking for O also draws
    // corpo, so the same seed gives different closes with and without it.
    if (O) (*O)[i] = p;
    p += passo(g) * escala * 0.5 + (O ? corpo(g) * 0.1 : 0);
    F[i] = std::round(p * 100) / 100;
    if (NG) (*NG)[i] = negocios(g);
  }
  return F;
}

TEST(CompostosSuperSinal, TresModosIguaisAsRegras) {
  const Vet F = SsAleatoria(20000, 23);
  const size_t tam = F.size();
  struct {
    int n1, n2, n3;
  } periodos[] = {{21, 56, 10}, {80, 20, 5}, {5, 8, 3}};
  for (const auto& p : periodos)
    for (ModoSuperSinal modo : {ModoSuperSinal::Sinal, ModoSuperSinal::Trade, ModoSuperSinal::DayTrade}) {
      SCOPED_TRACE(::testing::Message() << p.n1 << "/" << p.n2 << "/" << p.n3 << " modo " << int(modo));
      Vet m(tam), d(tam), md(tam), e(tam);
      ASSERT_TRUE(CalculaSuperSinal(F, p.n1, p.n2, p.n3, modo, m, d, md, e));
      EXPECT_EQ(e, SsPelasRegras(F, p.n1, p.n2, p.n3, modo));
      for (int i = 1; i < p.n2 + p.n3; ++i) ASSERT_EQ(e[i], 0) << i;
    }
  // Day-Trade is short wherever Trade is.
  Vet m(tam), d(tam), md(tam), trade(tam), dia(tam);
  ASSERT_TRUE(CalculaSuperSinal(F, 21, 56, 10, ModoSuperSinal::Trade, m, d, md, trade));
  ASSERT_TRUE(CalculaSuperSinal(F, 21, 56, 10, ModoSuperSinal::DayTrade, m, d, md, dia));
  int vendidos = 0;
  for (size_t i = 1; i < tam; ++i)
    if (trade[i] == -1000) {
      EXPECT_EQ(dia[i], -1000) << i;
      ++vendidos;
    }
  // Guards against the loop above passing because Trade was hardly ever short.
  EXPECT_GT(vendidos, 100);
}

TEST(CompostosSuperSinal, MediaLongaSemValorNaoDecide) {
  // N1 larger than N2 + N3: before bar N1 no close is above or below an
  // average that has no value yet, so the state stays 0 there.
  const Vet F = SsAleatoria(400, 5);
  Vet m(F.size()), d(F.size()), md(F.size()), e(F.size());
  ASSERT_TRUE(CalculaSuperSinal(F, 120, 20, 5, ModoSuperSinal::Sinal, m, d, md, e));
  for (int i = 1; i < 120; ++i) EXPECT_EQ(e[i], 0) << i;
}

Vet OpPelasRegras(const Vet& O, const Vet& F, const Vet& NG, int N1, int N2) {
  const int n = static_cast<int>(F.size()) - 1;
  Vet D1(n + 1), D2(n + 1), P(n + 1);
  for (int i = 1; i <= n; ++i) {
    if (i >= N1) D1[i] = SsDesvio(F, i, N1);
    if (i >= N2) D2[i] = SsDesvio(F, i, N2);
  }
  double c1 = 0, v1 = 0, c2 = 0, v2 = 0;
  // Updates one period's pair c and v, and only when the bar's body exceeds 1.2 times the window's
  // mean body; otherwise both keep their values. A large body without expansion sets c = -1 and v
  // = 1, which closes a long or a short.
  auto periodo = [&](int i, int N, const Vet& D, double& c, double& v) {
    double corpos = 0, neg = 0;
    for (int k = i - N + 1; k <= i; ++k) corpos += std::abs(F[k] - O[k]), neg += NG[k];
    if (std::abs(F[i] - O[i]) > 1.2 * corpos / N) {
      // The look-back is N1 bars for the second period too, since the lambda captures N1 rather
      // than using N.
      const bool exp = D[i] > 1.5 * D[i - N1] && NG[i] > neg / N;
      c = exp && F[i] > F[i - 1] ? 1 : -1;
      v = exp && F[i] < F[i - 1] ? -1 : 1;
    }
  };
  // Starting here keeps D1[i - N1] and D2[i - N1] on bars that have a deviation: 6/2 starts at bar
  // 12, 3/5 at bar 8.
  for (int i = std::max({2 * N1, N1 + N2, 2}); i <= n; ++i) {
    // The old values are saved before periodo overwrites them, because entries fire on a change of
    // state, not on the state itself.
    const double a1 = c1, b1 = v1, a2 = c2, b2 = v2;
    periodo(i, N1, D1, c1, v1);
    periodo(i, N2, D2, c2, v2);
    P[i] = P[i - 1];
    // Entries are tested before exits, so a fresh c1 == 1 wins over an exit signalled by the
    // second period on the same bar.
    if (c1 == 1 && a1 != 1) P[i] = 1;
    else if (v1 == -1 && b1 != -1) P[i] = -1;
    else if ((P[i - 1] == 1 && c1 == -1) || (c2 == -1 && a2 == 1)) P[i] = 0;
    else if ((P[i - 1] == -1 && v1 == 1) || (v2 == 1 && b2 == -1)) P[i] = 0;
  }
  return P;
}

TEST(CompostosSuperSinal, DayTradeOpcoesIgualARegraESemGatilhoNo2N1) {
  Vet O, NG;
  const Vet F = SsAleatoria(20000, 29, &O, &NG);
  const size_t tam = F.size();
  for (auto [n1, n2] : {std::pair{6, 2}, std::pair{10, 4}, std::pair{3, 5}}) {
    SCOPED_TRACE(::testing::Message() << n1 << "/" << n2);
    Vet d1(tam), d2(tam), p(tam);
    ASSERT_TRUE(CalculaSuperDayTradeOpcoes(O, F, NG, n1, n2, d1, d2, p));
    EXPECT_EQ(p, OpPelasRegras(O, F, NG, n1, n2));
    int longos = 0, curtos = 0;
    for (size_t i = 1; i < tam; ++i) longos += p[i] > 0, curtos += p[i] < 0;
    EXPECT_GT(longos, 100);
    EXPECT_GT(curtos, 100);
    for (int i = 1; i < 2 * n1; ++i) ASSERT_EQ(p[i], 0) << i;
  }
}

}  // namespace
}  // namespace qv
