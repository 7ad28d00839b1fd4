/*
 * Checks the conversion of numbers to and from text in the Brazilian form, with dots between
 * groups and a comma before the decimals, as well as a point form and plain integers. Tables fix
 * the edge cases of rounding, signs and refused texts. Random values from fixed seeds then compare
 * the reader with strtod and read back what the formatter wrote, so a failure repeats on the next
 * run.
 */
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

TEST(FormataNumero, FormaBrasileira) {
  struct Caso {
    double x;
    int casas;
    bool agrupa;
    const char* esperado;
  };
  // The double nearest 2.675 lies slightly below it, so rounding the stored value would give 2,67;
  // rounding its 15-digit decimal form gives 2,68. Halves move away from zero, as -0.5 to -1
  // shows, and a result of zero loses its sign.
  const Caso casos[] = {
      {0, 2, false, "0,00"},
      {1234.5, 2, true, "1.234,50"},
      {-1234.5, 2, true, "-1.234,50"},
      {1234.5, 2, false, "1234,50"},
      {1234567.891, 0, true, "1.234.568"},
      {123, 0, true, "123"},
      {2.675, 2, false, "2,68"},  // halves go up on the value's 15 digits
      {1.005, 2, false, "1,01"},
      {0.05, 1, false, "0,1"},
      {0.5, 0, false, "1"},
      {-0.5, 0, false, "-1"},
      {2.5, 0, false, "3"},
      {-0.004, 2, false, "0,00"},  // no "-0,00"
      {999.995, 2, true, "1.000,00"},
      {0.000123, 4, false, "0,0001"},
      {1e20, 0, true, "100.000.000.000.000.000.000"},
      {12.5, 20, false, "12,500000000000000"},  // at most 15 decimals
      {0.125, 2, false, "0,13"},                 // a half held exactly
      {-1234567.891, 2, true, "-1.234.567,89"},
      {100000000000.25, 1, true, "100.000.000.000,3"},  // beyond 10^12 once scaled
      {-0.0, 2, false, "0,00"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormataNumero(c.x, c.casas, c.agrupa), c.esperado) << c.x << " " << c.casas;
  // Values that are not finite give an empty text, not a word such as "nan".
  EXPECT_EQ(FormataNumero(std::nan(""), 2), "");
  EXPECT_EQ(FormataNumero(std::numeric_limits<double>::infinity(), 2), "");
}

TEST(DoisDigitos, ComoPrintfComDoisAlgarismos) {
  // Two is the least width, not the most, and the sign counts towards it: -3 stays "-3" and 123 is
  // not cut.
  const std::pair<int, const char*> casos[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"},
                                               {59, "59"}, {123, "123"}, {-3, "-3"}, {-12, "-12"}};
  for (const auto& [n, esperado] : casos) EXPECT_EQ(DoisDigitos(n), esperado) << n;
}

TEST(TextoNumero, ComoOTextoDoRunTime) {
  struct Caso {
    double x;
    const char* esperado;
  };
  // At most 15 significant digits are shown, so 0.1 + 0.2, stored as 0.30000000000000004, reads
  // "0,3". A whole number of 15 digits stays plain while 1e15 takes an exponent; on the small side
  // 0.0001 stays plain and 1.5e-5 does not.
  const Caso casos[] = {
      {204, "204"},     {204.2, "204,2"},   {0.5, "0,5"},
      {-3, "-3"},       {0, "0"},           {-0.0, "0"},
      {0.1 + 0.2, "0,3"},  {123456789012345, "123456789012345"},
      {1e15, "1E+15"},  {1.5e-5, "1,5E-05"}, {0.0001, "0,0001"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoNumero(c.x), c.esperado) << c.x;
}

TEST(LeNumero, FormaBrasileira) {
  struct Caso {
    const char* texto;
    double valor;
  };
  const Caso validos[] = {
      {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {" -12,5 ", -12.5}, {"+3", 3},
      {",5", 0.5},           {"5,", 5},            {"1.234.567", 1234567}, {"1,5E+3", 1500},
      {"2e-2", 0.02},        {"0", 0},             {"\t7\t", 7},          {"999.999,99", 999999.99},
  };
  for (const auto& c : validos) {
    const auto v = LeNumero(c.texto);
    ASSERT_TRUE(v) << c.texto;
    EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
  }
  // A dot only separates groups of three digits, so "1.5" is refused and not read as 1.5 or 15. A
  // value too large for a double, as in "1e999", is refused too and does not become infinity.
  for (const char* invalido : {"1.5", "12.34", "1.2345", ".123", "1..234", "1.234.56", "abc", "",
                               " ", "-", "1,2,3", "1 234", "1,5E", "12a", "1e999", "--1"})
    EXPECT_FALSE(LeNumero(invalido)) << invalido;
}

// Every value read is the double nearest the decimal text, bit for bit:
// checked against strtod of the same digits in the point form, on long
// and short texts, negative zero and texts of more than 15 digits.
TEST(LeNumero, ValorMaisProximoBitABit) {
  // 9.007.199.254.740.993 is 2^53 + 1, which no double holds; it lies halfway between two and must
  // go to the even one, ending in 992.
  std::vector<std::string> textos = {"-0",  "-0,00", "0,1", "0,3", "9.007.199.254.740.993",
                                     "123456789012345", "1234567890123456", "0,000000000000001",
                                     "99999999999999,9", "4,35", "1.234.567,89", "-5.000.000,01",
                                     "12345678901234567890,5"};
  std::mt19937_64 g(45);
  for (int k = 0; k < 20000; ++k) {
    const int decimais = static_cast<int>(g() % 8);
    // Up to 11 whole digits and 7 decimals give as many as 18 digits, so the texts fall on both
    // sides of 15.
    std::string t = (g() % 2 ? "-" : "") + std::to_string(g() % 100000000000ULL);
    if (decimais > 0) {
      t += ',';
      for (int d = 0; d < decimais; ++d) t += static_cast<char>('0' + g() % 10);
    }
    textos.push_back(t);
  }
  for (const auto& t : textos) {
    // Dots are dropped and the comma becomes a point: "-5.000.000,01" turns into "-5000000.01".
    // strtod follows the C locale, so this needs one whose decimal mark is the point.
    std::string ponto;
    for (const char c : t) {
      if (c == ',') ponto += '.';
      else if (c != '.') ponto += c;
    }
    const double esperado = std::strtod(ponto.c_str(), nullptr);
    const auto v = LeNumero(t);
    ASSERT_TRUE(v) << t;
    // Compared apart because -0.0 == 0.0 holds, so the equality below would miss a lost sign.
    EXPECT_EQ(std::signbit(*v), std::signbit(esperado)) << t;
    EXPECT_EQ(*v, esperado) << t;
  }
}

TEST(LeNumeroPonto, PontoDecimalSemAgrupamento) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // "1.500" is one and a half here, whereas LeNumero takes such a dot as a group mark.
  const Caso validos[] = {
      {"1.500", 1.5}, {"2850.5", 2850.5}, {" -12.25 ", -12.25}, {"+3", 3},      {".5", 0.5},
      {"5.", 5},      {"1.5E+3", 1500},   {"2e-2", 0.02},       {"0", 0},       {"\t7\t", 7},
  };
  for (const auto& c : validos) {
    const auto v = LeNumeroPonto(c.texto);
    ASSERT_TRUE(v) << c.texto;
    EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
  }
  // The list includes "inf", "nan" and "0x10", which strtod by itself would accept.
  for (const char* invalido : {"1,5", "1.234.567", "1.234,5", ".", "abc", "", " ", "-", "+-1", "1 234",
                               "1.5E", "12a", "1e999", "inf", "nan", "--1", "0x10"})
    EXPECT_FALSE(LeNumeroPonto(invalido)) << invalido;
}

TEST(LeNumero, LeDeVoltaOQueFormataNumeroEscreve) {
  std::mt19937_64 aleatorio(42);
  std::uniform_real_distribution<double> dist(-1e9, 1e9);
  for (int i = 0; i < 2000; ++i) {
    const double x = dist(aleatorio);
    for (bool agrupa : {false, true}) {
      const auto lido = LeNumero(FormataNumero(x, 2, agrupa));
      ASSERT_TRUE(lido) << FormataNumero(x, 2, agrupa);
      // Two decimals lose at most 0.005. The extra 1e-6 covers the spacing of doubles near 1e9,
      // about 1.2e-7.
      EXPECT_NEAR(*lido, x, 0.005 + 1e-6);
    }
  }
}

TEST(LeInteiro, SoDigitosComSinal) {
  EXPECT_EQ(LeInteiro("12"), 12);
  EXPECT_EQ(LeInteiro("-3"), -3);
  EXPECT_EQ(LeInteiro("+4"), 4);
  EXPECT_EQ(LeInteiro("007"), 7);
  // Unlike LeNumero, blanks around the number are refused. The last text exceeds 64 bits and must
  // fail, not wrap round.
  for (const char* invalido : {"", "+", "+-1", " 1", "1 ", "1.0", "1,0", "99999999999999999999"})
    EXPECT_FALSE(LeInteiro(invalido)) << invalido;
}

}  // namespace
}  // namespace qv
