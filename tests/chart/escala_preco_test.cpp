/*
 * Checks the conversion between prices and pane heights on linear and logarithmic scales, plus the
 * rounding and text reading around it. The visible minimum sits at y 10 and the maximum at y 110,
 * so a y is 10 plus the distance from the minimum times the factor. Two helpers build the scales:
 * one from a minimum and factor, the other from a price range through the same log and factor
 * functions that the tests exercise. Later tests cover round trips, interpolation, values given on
 * another scale, and price ticks.
 */
#include "chart/escala/escala_preco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace qv {
namespace {

// Maximo follows from the factor so that the range fills 100 units: Linear(20, 5) runs from 20 to
// 40. The factor is a divisor and must not be zero.
EscalaPreco Linear(double minimo, double fator) {
  return EscalaPreco{.Minimo = minimo, .Maximo = minimo + 100 / fator, .Fator = fator};
}

// The scale the painter sets for a visible price range.
EscalaPreco Faixa(double baixo, double alto, bool log, int32_t tag) {
  EscalaPreco e{.log = log, .chkLogTag = tag};
  // On a log scale the limits are stored as logarithms, not prices. The tag multiplies the price
  // first, so 0.25 with tag 10 becomes ln 2.5, which is positive.
  e.Minimo = log ? LogEscala(baixo, tag) : baixo;
  e.Maximo = log ? LogEscala(alto, tag) : alto;
  // Needs both limits already set, and takes the maximum first.
  e.Fator = FatorEscala(e.Maximo, e.Minimo);
  return e;
}

TEST(EscalaPreco, PrecoParaYLinearComPiso) {
  const EscalaPreco e = Linear(20, 5);
  // 30 gives 10 + (30 - 20) x 5 = 60. A price of 10 would land at -40 and is held at 10, while 50
  // gives 160 because nothing caps the top.
  const std::pair<double, double> casos[] = {{30, 60}, {20, 10}, {10, 10}, {50, 160}, {-1e300, 10}};
  for (const auto& [preco, y] : casos) EXPECT_DOUBLE_EQ(PrecoParaY(preco, e), y) << preco;
  // A caller's own minimum and factor; the log switch still applies.
  EXPECT_DOUBLE_EQ(PrecoParaYEm(0, 2, 30, e), 70);
  // Only the log switch and tag of the scale matter here: ln(e^2) = 2, and 10 + 2 x 20 = 50.
  EXPECT_DOUBLE_EQ(PrecoParaYEm(0, 20, std::exp(2.0), Faixa(1, 100, true, 1)), 50);
  // A position that overflows gives the price back.
  EXPECT_DOUBLE_EQ(PrecoParaY(1e300, Linear(0, 1e300)), 1e300);
}

TEST(EscalaPreco, TransformadasLog) {
  const EscalaPreco e{.log = true, .chkLogTag = 1};
  EXPECT_DOUBLE_EQ(PrecoParaEscala(100, e), 4.60517018598809);
  EXPECT_DOUBLE_EQ(EscalaParaPreco(4.60517018598809, e), 100);
  // e is 2.718..., and the price comes back rounded to hundredths.
  EXPECT_DOUBLE_EQ(EscalaParaPreco(1, e), 2.72);
  EXPECT_DOUBLE_EQ(LogEscala(0.45, 10), ArredondaCasas(std::log(4.5), 14));
  EXPECT_DOUBLE_EQ(ExpEscala(std::log(4.5), 10), 0.45);

  // What cannot be computed has no value, and counts as 0 in the scale.
  EXPECT_FALSE(LogComFator(0, 1));
  EXPECT_FALSE(LogComFator(-3, 1));
  EXPECT_FALSE(LogComFator(5, 0));
  // e^710 exceeds the largest double, whereas e^709 still fits, so the two cases bracket the
  // limit.
  EXPECT_FALSE(ExpComFator(710, 1));
  EXPECT_FALSE(ExpComFator(1, 0));
  EXPECT_TRUE(ExpComFator(709, 1));
  // The 0 these prices count as lies below ln 10, the scale's minimum, so the pane position stops
  // at the floor of 10.
  for (double preco : {0.0, -5.0}) {
    EXPECT_EQ(PrecoParaEscala(preco, e), 0) << preco;
    EXPECT_DOUBLE_EQ(PrecoParaY(preco, Faixa(10, 20, true, 1)), 10) << preco;
  }
  EXPECT_EQ(ExpEscala(800, 1), 0);
}

TEST(EscalaPreco, IdaEVoltaNasDuasEscalas) {
  // Price -> pane y -> price gives the price back in hundredths, at the
  // limits of the visible range and outside it (above: no ceiling).
  const std::tuple<bool, int32_t, double, double> faixas[] = {
      {false, 1, 10, 50}, {true, 1, 10, 50}, {true, 10, 0.25, 0.95}, {true, 1, 3000, 130000}};
  for (const auto& [log, tag, baixo, alto] : faixas) {
    const EscalaPreco e = Faixa(baixo, alto, log, tag);
    EXPECT_DOUBLE_EQ(PrecoParaY(baixo, e), 10) << log << baixo;
    EXPECT_NEAR(PrecoParaY(alto, e), 110, 1e-9) << log << alto;
    for (double f : {0.0, 0.13, 0.5, 0.77, 1.0, 1.6}) {
      // Rounded to hundredths beforehand because the way back rounds too; otherwise the 1e-9
      // tolerance would fail. In the linear 10 to 50 range, f = 0.13 gives 15.2, then y = 23, then
      // 10 + 13 / 2.5 = 15.2.
      const double preco = ArredondaCasas(baixo + f * (alto - baixo), 2);
      const double y = PrecoParaY(preco, e);
      const double volta = EscalaParaPreco(e.Minimo + (y - 10) / e.Fator, e);
      EXPECT_NEAR(volta, preco, 1e-9) << log << " " << preco;
    }
  }
}

TEST(EscalaPreco, InterpolaLinearEmPreco) {
  const EscalaPreco log = Faixa(10, 40, true, 1);
  const double y1 = PrecoParaY(10, log), y2 = PrecoParaY(20, log);
  // Half way between 10 and 20 must be the price 15. Averaging the two heights on a log scale
  // would give about 14.14 instead.
  EXPECT_NEAR(InterpolaY(y1, y2, 0.5, log), PrecoParaY(15, log), 1e-9);
  EXPECT_NEAR(InterpolaY(y1, y2, 0.382, log), PrecoParaY(13.82, log), 1e-9);
  const EscalaPreco lin = Faixa(10, 40, false, 1);
  EXPECT_NEAR(InterpolaY(20, 60, 0.25, lin), 30, 1e-9);
  // No prices behind a zero factor: the fraction of the pane distance.
  EscalaPreco plano = lin;
  plano.Fator = 0;
  EXPECT_DOUBLE_EQ(InterpolaY(20, 60, 0.25, plano), 30);
}

TEST(EscalaPreco, PrecoParaYEscala) {
  // Rows hold the value, whether it is a logarithm, whether the scale is logarithmic, then top,
  // base and expected y. For lnCem on the linear 50 to 150 scale, the value turns back into 100,
  // the factor is 1 and y is 10 + 50 = 60.
  const double lnCem = LogEscala(100, 1);
  // Value already on the target scale, converted onto it, or turned back.
  const std::tuple<double, bool, bool, double, double, double> casos[] = {
      {30, false, false, 50, 10, 60},
      {lnCem, true, true, lnCem + 1, lnCem - 1, 60},
      {100, false, true, lnCem + 1, lnCem - 1, 60},
      {lnCem, true, false, 150, 50, 60},
      {0, false, true, 1, -1, 60},         // no logarithm: counts as 0
      {20, false, false, 15, 15, 510},     // flat scale: factor 100
  };
  for (const auto& [v, vlog, slog, topo, base, esperado] : casos)
    EXPECT_NEAR(PrecoParaYEscala(v, vlog, slog, topo, base, 1), esperado, 1e-9) << v << vlog << slog;
  // The factor is about 1e302 and the product overflows; here that yields 0, whereas PrecoParaY
  // returns the price itself.
  EXPECT_EQ(PrecoParaYEscala(1e308, false, false, 1e-300, 0, 1), 0);
}

TEST(EscalaPreco, ValoresEmTextoEChaveLog) {
  // Empty text reads as 0, but text that is no number has no value, so callers must check before
  // dereferencing.
  EXPECT_EQ(LeValorEscala(""), 0.0);
  EXPECT_EQ(LeValorEscala("1.234,5"), 1234.5);
  EXPECT_EQ(LeValorEscala(" 30,25 "), 30.25);
  EXPECT_FALSE(LeValorEscala("abc"));
  EXPECT_DOUBLE_EQ(PrecoParaY(*LeValorEscala("30,0"), Linear(20, 5)), 60);

  EXPECT_FALSE(EscalaLogMarcada(0));
  EXPECT_TRUE(EscalaLogMarcada(1));
  EXPECT_FALSE(EscalaLogMarcada(2));  // grey counts as linear

  VisaoGrafico v;
  v.Minimo = 2;
  v.Maximo = 3;
  v.Fator = 100;
  const EscalaPreco e = EscalaDaVisao(v, true, 10);
  EXPECT_EQ(e.Minimo, 2);
  EXPECT_EQ(e.Maximo, 3);
  EXPECT_EQ(e.Fator, 100);
  EXPECT_TRUE(e.log);
  EXPECT_EQ(e.chkLogTag, 10);

  // 100 / (30 - 10) = 5. Equal or inverted limits give 100, which avoids a division by zero and a
  // negative factor.
  EXPECT_EQ(FatorEscala(30, 10), 5);
  EXPECT_EQ(FatorEscala(10, 10), 100);
  EXPECT_EQ(FatorEscala(5, 10), 100);
}

TEST(EscalaPreco, ArredondaCasas) {
  // Halves go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
  const std::tuple<double, int, double> casos[] = {
      {0.125, 2, 0.12},     {0.375, 2, 0.38}, {0.0125, 3, 0.012}, {0.0135, 3, 0.014}, {-1.005, 0, -1},
      {2.5, 0, 2},          {3.5, 0, 4},        {1e20, 2, 1e20},    {4.605170185988091, 14, 4.60517018598809},
  };
  for (const auto& [x, casas, esperado] : casos) EXPECT_DOUBLE_EQ(ArredondaCasas(x, casas), esperado) << x;
  EXPECT_TRUE(std::isnan(ArredondaCasas(NAN, 2)));
}

TEST(ArredondaTick, ContratosEAcoes) {
  // WIN and IND move in steps of 5, DOL and WDO in steps of 0.5, in either letter case. The prefix
  // alone is not enough: "WIN" and "WINQ145" leave the price unchanged.
  const std::tuple<double, const char*, double> casos[] = {
      {51237, "WINQ14", 51235},  {51238, "WINQ14", 51240},   {51238, "winq14", 51240},
      {51237.5, "INDQ14", 51240}, {51232.4, "indq14", 51230}, {2372.6, "DOLQ14", 2372.5},
      {2372.74, "WDOQ14", 2372.5}, {2372.75, "wdoQ14", 2373}, {2372.2, "DOLQ14", 2372},
      {51237, "WIN", 51237},     {51237, "WINQ145", 51237},  {23.456, "PETR4", 23.456},
      {23.456, "PETR11", 23.456},
  };
  for (const auto& [preco, simbolo, esperado] : casos)
    EXPECT_DOUBLE_EQ(ArredondaTick(preco, simbolo), esperado) << preco << " " << simbolo;
  // Unlike ArredondaCasas, which passes NaN through, this gives 0.
  EXPECT_EQ(ArredondaTick(NAN, "WINQ14"), 0);
}

}  // namespace
}  // namespace qv
