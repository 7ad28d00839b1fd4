// A cell's text goes from the value's rounded whole number of units straight
// to its digits; it must read digit for digit as rounding the value half to
// even and formatting the rounded value by the general routes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "simulator/nucleo/textos_mlp.h"
#include "strategy/backtest/backtest.h"

namespace qv {
namespace {

// The values a table meets and the hard ones: exact halves at every
// decimal, both signs, zero of both signs, binary near-halves (2.675 is
// 2.67499...), counts with the exclusion weight, and the edges where the
// number route hands over to the general one.
std::vector<double> Valores() {
  std::vector<double> v = {0.0,         -0.0,           0.5,           1.5,       2.5,       -2.5,     62.5,
                           63.5,        0.125,          0.375,         -0.125,    2.675,     1.005,    1234.5,
                           -1234.5,     999.995,        1e-7,          -1e-7,     0.00001,   0.00003,  3.00002,
                           1000.00001,  999999999999.4, 999999999999.6, 1e12,     -1e12 + 0.4, 5e14,   1e15,
                           1e16,        123456789.125,  -0.004,        -0.005,    -0.006};
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> expoente(-8, 13), inteiro(-200000, 200000), casas(0, 6);
  for (int i = 0; i < 20000; ++i) v.push_back(u(g) * std::pow(10.0, expoente(g)));
  // Exact and near halves of the last decimal kept.
  for (int i = 0; i < 20000; ++i) {
    const double p = std::pow(10.0, casas(g));
    const double meio = (inteiro(g) + 0.5) / p;
    v.push_back(meio);
    v.push_back(std::nextafter(meio, 1e300));
    v.push_back(std::nextafter(meio, -1e300));
  }
  // Sums of cents and counts of whole trades and excluded ones.
  for (int i = 0; i < 5000; ++i) v.push_back(inteiro(g) / 100.0 + inteiro(g) * 0.00001);
  return v;
}

TEST(TextosMLP, NumerosDigitoADigitoComoAsRotasGerais) {
  const std::vector<double> valores = Valores();
  for (int casas = 0; casas <= 8; ++casas) {
    for (const double x : valores) {
      const double arredondado = ArredondaPar(x, casas);
      ASSERT_EQ(Formatado(x, casas), FormataNumero(arredondado, casas, true)) << x << " com " << casas;
      ASSERT_EQ(Arredondado(x, casas), TextoNumero(arredondado)) << x << " com " << casas;
      // A row's cells built in place read the same.
      std::vector<std::string> celulas;
      AcrescentaFormatado(celulas, x, casas);
      AcrescentaArredondado(celulas, x, casas);
      ASSERT_EQ(celulas, (std::vector<std::string>{FormataNumero(arredondado, casas, true), TextoNumero(arredondado)}))
          << x << " com " << casas;
    }
  }
}

TEST(TextosMLP, CelulasConhecidas) {
  const struct {
    double x;
    int casas;
    const char *formatado, *arredondado;
  } casos[] = {
      {1234.5, 0, "1.234", "1234"},          // half to even
      {1235.5, 0, "1.236", "1236"},
      {-1234567.125, 2, "-1.234.567,12", "-1234567,12"},
      {0.00002, 2, "0,00", "0"},            // two excluded trades count nothing shown
      {-0.004, 2, "0,00", "0"},             // no sign on a zero
      {2.5, 1, "2,5", "2,5"},
      {1e15, 2, "1.000.000.000.000.000,00", "1E+15"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Formatado(c.x, c.casas), c.formatado) << c.x;
    EXPECT_EQ(Arredondado(c.x, c.casas), c.arredondado) << c.x;
  }
  EXPECT_EQ(Formatado(std::nan(""), 2), "");
  EXPECT_EQ(Arredondado(INFINITY, 2), "");
}

}  // namespace
}  // namespace qv
