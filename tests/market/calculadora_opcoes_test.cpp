// The calculator's calendar, difference label and Greek block, with the
// dates and values of its design.
#include "market/calculadora_opcoes.h"

#include "market/black_scholes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CalculadoraOpcoes, NextExpiryAndBusinessDays) {
  struct Caso {
    Data hoje, vencimento;
    int dias;
  };
  const Caso casos[] = {
      {{2012, 3, 10}, {2012, 3, 19}, 5},    // a Saturday
      {{2012, 3, 19}, {2012, 4, 16}, 20},   // a third Monday itself
      {{2012, 12, 18}, {2013, 1, 21}, 24},  // across the year's end
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ProximoVencimento(c.hoje), c.vencimento);
    EXPECT_EQ(ContaDiasUteis(c.hoje, c.vencimento), c.dias);
  }
  EXPECT_EQ(ContaDiasUteis({2012, 3, 10}, {2012, 3, 12}), 0);  // Saturday to Monday
  EXPECT_EQ(ContaDiasUteis({2012, 3, 12}, {2012, 3, 12}), 0);
  EXPECT_EQ(ContaDiasUteis({2012, 3, 14}, {2012, 3, 12}), 0);
  EXPECT_EQ(ContaDiasUteis({2012, 12, 24}, {2012, 12, 26}), 2);  // Christmas counts
}

TEST(CalculadoraOpcoes, DifferenceLabel) {
  const auto acima = DiferencaDoModelo(10.50, 9.80);
  ASSERT_TRUE(acima);
  EXPECT_EQ(acima->texto, "7,14 %");
  EXPECT_EQ(acima->cor, 0x008000u);
  const auto igual = DiferencaDoModelo(9.80, 9.80);
  EXPECT_EQ(igual->texto, "0,00 %");
  EXPECT_EQ(igual->cor, 0x0000FFu);
  const auto abaixo = DiferencaDoModelo(9.0, 10.0);
  EXPECT_EQ(abaixo->texto, "-10,00 %");
  EXPECT_EQ(abaixo->cor, 0xFF0000u);
  EXPECT_FALSE(DiferencaDoModelo(1.0, 0.0));
  EXPECT_FALSE(DiferencaDoModelo(std::nullopt, 1.0));
}

TEST(CalculadoraOpcoes, GreekPaddingAndRounding) {
  EXPECT_EQ(ValorGrega(5), "   5");
  EXPECT_EQ(ValorGrega(55.23), "  55,23");
  EXPECT_EQ(ValorGrega(-12.5), " -12,5");
  EXPECT_EQ(ValorGrega(12345.6), "12345,6");
  // Below 1E-4 the value stays a decimal.
  EXPECT_EQ(ValorGrega(0.00007), "   0,00007");
  EXPECT_EQ(ValorGrega(0.0001), "   0,0001");
  EXPECT_EQ(ArredondaGrega(0.125, 2), 0.12);
  EXPECT_EQ(ArredondaGrega(0.135, 2), 0.14);
  EXPECT_EQ(ArredondaGrega(-2.5, 0), -2);
  Gregas g;
  g.delta = 0.55234;
  g.gama = 0.0412;
  g.vega = 5.6789012;
  g.theta = -3.2;
  EXPECT_EQ(TextoGregas(g),
            "Gregas:\r\n\r\n"
            "Delta:   55,23%\r\n"
            "Gama:     4,12%\r\n"
            "Vega:     0,05679\r\n"
            "Theta:   -0,032\r\n"
            "Rho:      0\r\n");
  // S 100, K 100, sigma 0.3, r 0.1, a call 0.0014 year from expiry: d1 =
  // (0.1 + 0.045) x 0.0014 / (0.3 x √0.0014) = 0.01808, d2 = 0.00686,
  // N(d2) = 0.50274; rho = 100 x 0.0014 x e^(-0.00014) x 0.50274 = 0.07037,
  // shown x 0.001 to 5 decimals: 0,00007.
  Gregas pequenas;
  pequenas.rho = AvaliaOpcao({100, 100, 0.3, 0.1, 0.0014, 0, TipoOpcao::Call}).rho;
  ASSERT_TRUE(pequenas.rho);
  EXPECT_NEAR(*pequenas.rho, 0.07037, 1e-5);
  EXPECT_NE(TextoGregas(pequenas).find("Rho:      0,00007\r\n"), std::string::npos) << TextoGregas(pequenas);
}

}  // namespace
}  // namespace qv
