// Option prices, Greeks and implied volatility against the closed form
// written here with std::erfc, against finite differences of that price,
// put-call parity and volatility round trips on random inputs.
#include "market/black_scholes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv {
namespace {

double Ncdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The dividend-yield Black-Scholes price, independent of the module.
double Referencia(double S, double K, double v, double r, double T, double q, bool call) {
  const double d1 = (std::log(S / K) + (r - q + v * v / 2) * T) / (v * std::sqrt(T));
  const double d2 = d1 - v * std::sqrt(T);
  if (call) return S * std::exp(-q * T) * Ncdf(d1) - K * std::exp(-r * T) * Ncdf(d2);
  return K * std::exp(-r * T) * Ncdf(-d2) - S * std::exp(-q * T) * Ncdf(-d1);
}

EntradaOpcao Entrada(double S, double K, double v, double r, double T, double q, bool call) {
  return {S, K, v, r, T, q, call ? TipoOpcao::Call : TipoOpcao::Put};
}

TEST(DistNormal, EdgesAndRounding) {
  EXPECT_EQ(DistNormal(6.12), 1);
  EXPECT_EQ(DistNormal(-6.12), 0);
  EXPECT_EQ(DistNormal(0), 0.5);
  EXPECT_NEAR(DistNormal(6.11), 1, 1e-9);
  EXPECT_NEAR(DistNormal(-6.11), 0, 1e-9);
  for (double z : {-3.3, -1.0, -0.25, 0.1, 1.96, 4.5}) {
    const double n = DistNormal(z);
    EXPECT_NEAR(n, Ncdf(z), 0.5e-9 + 1e-15) << z;
    EXPECT_NEAR(n * 1e9, std::round(n * 1e9), 1e-6) << z;  // 9 decimals
  }
  EXPECT_NEAR(DensidadeNormal(0), 1 / std::sqrt(2 * 3.14159265358979), 1e-15);
}

TEST(BlackScholes, TypeText) {
  EXPECT_EQ(TipoDoTexto("call"), TipoOpcao::Call);
  for (const char* t : {"Call", "CALL", "", "put", "x"}) EXPECT_EQ(TipoDoTexto(t), TipoOpcao::Put) << t;
}

TEST(BlackScholes, RandomInputsAgainstClosedFormAndDifferences) {
  std::mt19937 g(34102);
  std::uniform_real_distribution<double> uS(5, 200), uK(0.6, 1.4), uV(0.05, 1.2), uR(0, 0.15), uT(0.02, 2),
      uQ(0, 0.08);
  for (int i = 0; i < 300; ++i) {
    const double S = uS(g), K = S * uK(g), v = uV(g), r = uR(g), T = uT(g), q = uQ(g);
    for (bool call : {true, false}) {
      const EntradaOpcao e = Entrada(S, K, v, r, T, q, call);
      const double ref = Referencia(S, K, v, r, T, q, call);
      ASSERT_NEAR(*PrecoBlackScholes(e), ref, 1e-7 * (S + K)) << i;
      EXPECT_EQ(AvaliaOpcao(e).preco, PrecoBlackScholes(e)) << i;
      // Finite differences of the independent price.
      const double hS = S * 1e-4, hV = 1e-4, hR = 1e-5, hT = 1e-5;
      const double delta = (Referencia(S + hS, K, v, r, T, q, call) - Referencia(S - hS, K, v, r, T, q, call)) / (2 * hS);
      const double gama = (Referencia(S + hS, K, v, r, T, q, call) - 2 * ref + Referencia(S - hS, K, v, r, T, q, call)) /
                          (hS * hS);
      const double vega = (Referencia(S, K, v + hV, r, T, q, call) - Referencia(S, K, v - hV, r, T, q, call)) / (2 * hV);
      const double rho = (Referencia(S, K, v, r + hR, T, q, call) - Referencia(S, K, v, r - hR, T, q, call)) / (2 * hR);
      // Theta is the change per year of elapsed time: minus dV/dT.
      const double theta = -(Referencia(S, K, v, r, T + hT, q, call) - Referencia(S, K, v, r, T - hT, q, call)) / (2 * hT);
      EXPECT_NEAR(*DeltaBS(e), delta, 1e-5) << i;
      EXPECT_NEAR(*GamaBS(e), gama, 1e-3 * std::max(1.0, gama)) << i;
      EXPECT_NEAR(*VegaBS(e), vega, 1e-4 * std::max(1.0, vega)) << i;
      EXPECT_NEAR(*RhoBS(e), rho, 1e-4 * std::max(1.0, std::fabs(rho))) << i;
      EXPECT_NEAR(*ThetaBS(e), theta, 1e-3 * std::max(1.0, std::fabs(theta))) << i;
    }
    // Put-call parity with dividends.
    const double c = *PrecoBlackScholes(Entrada(S, K, v, r, T, q, true));
    const double p = *PrecoBlackScholes(Entrada(S, K, v, r, T, q, false));
    EXPECT_NEAR(c - p, S * std::exp(-q * T) - K * std::exp(-r * T), 1e-7 * (S + K)) << i;
  }
}

TEST(BlackScholes, ImpliedVolatilityRoundTrips) {
  std::mt19937 g(34103);
  std::uniform_real_distribution<double> uS(5, 200), uK(0.8, 1.2), uV(0.08, 1.5), uR(0, 0.15), uT(0.05, 2),
      uQ(0, 0.05);
  int achou = 0;
  for (int i = 0; i < 300; ++i) {
    const double S = uS(g), K = S * uK(g), v = uV(g), r = uR(g), T = uT(g), q = uQ(g);
    const bool call = i % 2 == 0;
    EntradaOpcao e = Entrada(S, K, v, r, T, q, call);
    const double P = Referencia(S, K, v, r, T, q, call);
    const VolatilidadeResultado iv = VolatilidadeImplicita(P, e);
    if (iv.mensagem) continue;  // a price too flat in sigma to meet 10^-5 in 100 halvings
    ASSERT_TRUE(iv.valor) << i;
    e.sigma = *iv.valor;
    EXPECT_NEAR(*PrecoBlackScholes(e), P, 1e-5 + 1e-9 * S) << i;
    ++achou;
  }
  EXPECT_GT(achou, 280);
}

TEST(BlackScholes, NoD1GivesTheLimitAndNoGreeks) {
  struct Caso {
    double S, K, v, r, T, q;
    bool call;
    double limite;
  };
  const Caso casos[] = {
      {30, 25, 0.3, 0.1, 0, 0, true, 5},
      {30, 25, 0.3, 0.1, 0, 0, false, 0},
      {20, 25, 0.3, 0.1, 0, 0.05, false, 5},
      {30, 25, 0, 0.1, 0.5, 0.02, true, 30 * std::exp(-0.01) - 25 * std::exp(-0.05)},
      {30, 35, 0, 0.1, 0.5, 0.02, true, 0},
      {30, 25, 0.3, 0.1, -0.1, 0, true, 30 - 25 * std::exp(0.01)},
  };
  for (const Caso& c : casos) {
    const EntradaOpcao e = Entrada(c.S, c.K, c.v, c.r, c.T, c.q, c.call);
    EXPECT_NEAR(*PrecoBlackScholes(e), c.limite, 1e-12);
    EXPECT_FALSE(DeltaBS(e));
    EXPECT_FALSE(GamaBS(e));
    EXPECT_FALSE(ThetaBS(e));
    EXPECT_FALSE(VegaBS(e));
    EXPECT_FALSE(RhoBS(e));
  }
  for (const EntradaOpcao& e : {Entrada(NAN, 25, 0.3, 0.1, 1, 0, true), Entrada(30, 25, 0.3, INFINITY, 1, 0, false)})
    EXPECT_FALSE(PrecoBlackScholes(e));
}

TEST(BlackScholes, SemLogaritmoD1ContaZero) {
  // ln(S / K) cannot be formed: d1 counts as 0, so N(d1) = 0.5 and n(d1) =
  // 1/√(2·3.14159265358979) = 0.398942280401433, and d2 = -sigma·√T = -0.3
  // (sigma 0.3, T 1, r 0.1, q 0); N(-0.3) = 0.382088578 and N(0.3) =
  // 0.617911422, e^(-0.1) = 0.904837418035960. Worked by hand.
  const double n0 = 0.398942280401433, er = 0.904837418035960;
  struct Caso {
    const char* nome;
    double S, K;
    bool call;
    std::optional<double> preco, delta, gama, theta, vega, rho;
  };
  const Caso casos[] = {
      // S·0.5 - 0: half the price; delta 0.5; gamma n0 / (S·0.3); theta
      // -S·n0·0.3 / 2; vega S·n0; rho 0 (K = 0).
      {"call de exercício 0", 100, 0, true, 50, 0.5, n0 / 30, -100 * n0 * 0.3 / 2, 100 * n0, 0},
      {"put de exercício 0", 100, 0, false, -50, -0.5, n0 / 30, -100 * n0 * 0.3 / 2, 100 * n0, 0},
      // S = 0: the gamma divides by 0; the rest from K·e^(-rT) and N(±0.3).
      {"call de preço 0", 0, 25, true, -25 * er * 0.382088578, 0.5, std::nullopt,
       -0.1 * 25 * er * 0.382088578, 0, 25 * er * 0.382088578},
      {"put de preço 0", 0, 25, false, 25 * er * 0.617911422, -0.5, std::nullopt, 0.1 * 25 * er * 0.617911422, 0,
       -25 * er * 0.617911422},
      // A negative price: S·0.5 and S in the gamma's divisor.
      {"call de preço negativo", -10, 25, true, -5 - 25 * er * 0.382088578, 0.5, n0 / -3,
       10 * n0 * 0.3 / 2 - 0.1 * 25 * er * 0.382088578, -10 * n0, 25 * er * 0.382088578},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const EntradaOpcao e = Entrada(c.S, c.K, 0.3, 0.1, 1, 0, c.call);
    const AvaliacaoOpcao a = AvaliaOpcao(e);
    const std::pair<std::optional<double>, std::optional<double>> pares[] = {
        {a.preco, c.preco}, {a.delta, c.delta}, {a.gama, c.gama}, {a.theta, c.theta}, {a.vega, c.vega},
        {a.rho, c.rho}};
    for (const auto& [obtido, esperado] : pares) {
      ASSERT_EQ(obtido.has_value(), esperado.has_value());
      if (esperado) {
        EXPECT_NEAR(*obtido, *esperado, 1e-12);
      }
    }
    ASSERT_TRUE(PrecoBlackScholes(e));
    EXPECT_NEAR(*PrecoBlackScholes(e), *c.preco, 1e-12);
  }
  // The price no longer depends on sigma with a strike of 0: only the price
  // at sigma = 1 is found, with no halving.
  const VolatilidadeResultado v = VolatilidadeImplicita(50, Entrada(100, 0, 0, 0.1, 1, 0, true));
  ASSERT_TRUE(v.valor);
  EXPECT_EQ(*v.valor, 1);
  EXPECT_TRUE(VolatilidadeImplicita(60, Entrada(100, 0, 0, 0.1, 1, 0, true)).mensagem);
}

TEST(BlackScholes, ImpliedVolatilityOutcomes) {
  const EntradaOpcao call = Entrada(30, 30, 0, 0.1, 0.5, 0, true);
  // A price at sigma = 1 within the tolerance: no halving.
  EntradaOpcao um = call;
  um.sigma = 1;
  const VolatilidadeResultado r1 = VolatilidadeImplicita(*PrecoBlackScholes(um), call);
  ASSERT_TRUE(r1.valor);
  EXPECT_EQ(*r1.valor, 1);
  // Below the limit, above S, above the price at sigma 2: the message.
  for (double P : {-1.0, 30 - 30 * std::exp(-0.05) - 0.01, 30.5, 25.0}) {
    const VolatilidadeResultado r = VolatilidadeImplicita(P, call);
    EXPECT_TRUE(r.mensagem) << P;
    EXPECT_FALSE(r.valor) << P;
  }
  // A put above its discounted strike.
  EXPECT_TRUE(VolatilidadeImplicita(29.5, Entrada(30, 30, 0, 0.1, 0.5, 0, false)).mensagem);
  // A price that is no number: no value and no message, never 1.
  for (std::optional<double> P : {std::optional<double>(), std::optional<double>(NAN)}) {
    const VolatilidadeResultado r = VolatilidadeImplicita(P, call);
    EXPECT_FALSE(r.valor);
    EXPECT_FALSE(r.mensagem);
  }
}

}  // namespace
}  // namespace qv
