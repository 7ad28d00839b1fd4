#include "customstudy/textos_formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/numeros.h"

namespace qv {
namespace {

TEST(TextosFormula, TextoValorIgualAoTextoGeral) {
  const double fixos[] = {0, -0.0, 1, -1, 0.5, 2.5, 100000, 1e14, 1e15, 123456789012345, 1234567890123456,
                          0.0001, 0.00001, 1.5e-5, -2.675, 19.06, 1e300, 5e-324, 0.1 + 0.2, 1.0 / 3};
  for (const double x : fixos) EXPECT_EQ(TextoValor(x), TextoNumero(x)) << x;
  std::mt19937_64 r(7);
  for (int i = 0; i < 200000; ++i) {
    double x;
    switch (i % 4) {
      case 0: x = std::round(std::uniform_real_distribution<double>(-1e5, 1e5)(r) * 100) / 100; break;
      case 1: x = std::uniform_real_distribution<double>(-1e3, 1e3)(r); break;
      case 2: x = std::ldexp(std::uniform_real_distribution<double>(1, 2)(r),
                             static_cast<int>(r() % 200) - 100); break;
      default: x = static_cast<double>(static_cast<int64_t>(r() % 2000000000000000ull)) / 1000; break;
    }
    ASSERT_EQ(TextoValor(x), TextoNumero(x)) << x;
    ASSERT_EQ(Arredonda15(x), LeNumero(TextoNumero(x)).value_or(NAN)) << x;
  }
  // Results of arithmetic carry 17 digits; the 15-digit text decides.
  for (int i = 0; i < 200000; ++i) {
    const double x = std::uniform_real_distribution<double>(-100, 100)(r) / 3 * 7;
    ASSERT_EQ(TextoValor(x), TextoNumero(x)) << x;
    ASSERT_EQ(Arredonda15(x), LeNumero(TextoNumero(x)).value_or(NAN)) << x;
  }
  for (const double x : {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 999999999999999.5, 0.30000000000000004, 9.9999999999999995e22})
    EXPECT_EQ(Arredonda15(x), LeNumero(TextoNumero(x)).value_or(NAN)) << x;
}

// What the 15-digit text of x reads back as, by the slow way: the printf
// conversion and a full parse (x itself when the text overflows).
double LidoDoTexto15(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = x;
  std::from_chars(buf, r.ptr, v);
  return v;
}

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }

// The rounding to 15 digits is taken on the number itself where it can be;
// it must give the same bits as reading the text back, sign included.
TEST(TextosFormula, Arredonda15MesmosBitsQueOTexto) {
  std::vector<double> casos = {0.5, -0.5, 2.5, 1.5e-7, 0.1 + 0.2, -(0.1 + 0.2), 1.0 / 3, -2.0 / 3,
                               999999999999999.5, 99999999999999.95, 9.99999999999999950, 0.999999999999999950,
                               123456789012345.6, 1234567890123456.0, 9007199254740993.0, 1e22 / 3, 1e23 / 3,
                               1e-22 / 3, 1e-23 / 3, 4.35e-15 / 7, 1e300 / 3, 1e-300 / 3, 1.7976931348623157e308,
                               2.2250738585072014e-308, 12.35 - 11.12, 1.23 * 3, 19.06 - 0.01,
                               123456789012345.5, 123456789012344.5, -0.5e-8, 1e15 - 0.125, 99999999999999.99,
                               100000000000000.01, 0.1, 1e-8, 0.99999999e-8, 4503599627370495.5};
  std::mt19937_64 r(15);
  for (int i = 0; i < 300000; ++i) {
    // A 15 to 17-digit mantissa over every scale a value takes, and the
    // doubles on either side of a 15-digit decimal with a 5 in the 16th.
    const double m = std::uniform_real_distribution<double>(1, 10)(r);
    const double x = m * std::pow(10.0, static_cast<int>(r() % 64) - 32) * (r() % 2 ? 1 : -1);
    casos.push_back(x);
    const double meio = (static_cast<double>(r() % 900000000000000ull + 100000000000000ull) + 0.5) *
                        std::pow(10.0, static_cast<int>(r() % 30) - 22);
    casos.push_back(meio);
    casos.push_back(std::nextafter(meio, 0.0));
    casos.push_back(std::nextafter(meio, INFINITY));
    // A few units in the last place off a decimal of six places, as sums
    // and differences of prices come out, up to the 15-digit limit.
    const double seis = static_cast<double>(static_cast<int64_t>(r() % 2000000000000000ull) - 1000000000000000ll) /
                        std::pow(10.0, static_cast<int>(r() % 13) + 6);
    double perto = seis;
    const int passos = static_cast<int>(r() % 80) - 40;
    for (int k = 0; k < std::abs(passos); ++k) perto = std::nextafter(perto, passos > 0 ? INFINITY : -INFINITY);
    if (perto != 0) casos.push_back(perto);
    const double p1 = std::round(std::uniform_real_distribution<double>(0, 1e5)(r) * 100) / 100;
    const double p2 = std::round(std::uniform_real_distribution<double>(0, 1e5)(r) * 100) / 100;
    if (p1 != p2) casos.push_back(p1 - p2);
    casos.push_back((p1 + p2) / 2);
  }
  // Next to the powers of ten, where the 15th digit's unit changes.
  for (int e = -8; e <= 10; ++e) {
    const double d = std::pow(10.0, e);
    double abaixo = d, acima = d;
    for (int k = 0; k < 40; ++k) {
      abaixo = std::nextafter(abaixo, 0.0);
      acima = std::nextafter(acima, INFINITY);
      casos.insert(casos.end(), {abaixo, acima, -abaixo, -acima});
    }
  }
  for (const double x : casos) {
    const double esperado = LidoDoTexto15(x);
    ASSERT_EQ(Bits(Arredonda15(x)), Bits(esperado)) << std::hexfloat << x;
    double numero = NAN;
    ASSERT_EQ(TextoValor(x, numero), TextoNumero(x)) << std::hexfloat << x;
    ASSERT_EQ(Bits(numero), Bits(esperado)) << std::hexfloat << x;
  }
}

TEST(TextosFormula, ArredondamentosELeDefLinha) {
  EXPECT_EQ(Arredonda6(2.0000005), 2.000000);  // the binary value lies just below the half
  EXPECT_EQ(Arredonda6(0.1234565), 0.123456);
  EXPECT_EQ(Arredonda6(-1e-9), 0);
  EXPECT_EQ(ArredondaMeioPar(2.5), 2);
  EXPECT_EQ(ArredondaMeioPar(3.5), 4);
  EXPECT_EQ(ArredondaMeioPar(-97.5), -98);
  const std::string def = ":Linha:Média:Tipo:Função:Func:Fe_A + 1:Cor:255:Estilo:0:Espessura:2";
  EXPECT_EQ(LeDefLinha(def, 1), "Média");
  EXPECT_EQ(LeDefLinha(def, 3), "Fe_A + 1");
  EXPECT_EQ(LeDefLinha(def, 6), "2");
  EXPECT_EQ(LeDefLinha(":Func:a:Func:b", 3), "ab");  // later markers removed
  EXPECT_EQ(LeDefLinha("sem marca:Cor:1", 3), "sem marca");
  EXPECT_EQ(LeDefLinha("", 3), "");
}

}  // namespace
}  // namespace qv
