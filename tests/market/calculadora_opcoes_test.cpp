// The calculator's calendar, difference label and Greek block, with the
// dates and values of its design.
#include "market/calculadora_opcoes.h"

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
}

}  // namespace
}  // namespace qv
