#include "indicadores/soma_exata.h"
#include "indicadores/soma_janela.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace qv {
namespace {

double Somado(const std::vector<double>& valores) {
  SomaExata s;
  for (double v : valores) s.Soma(v);
  return s.Valor();
}

// Sums where plain additions lose digits, and ties that must go to the even
// neighbour (1 + 2^-53 lies halfway between 1 and the next double).
TEST(SomaExata, GivesTheSumRoundedOnce) {
  const double meio = std::ldexp(1.0, -53);
  const struct {
    std::vector<double> valores;
    double esperado;
  } casos[] = {
      {{}, 0},
      {{1e16, 1, -1e16}, 1},
      {{0.1, 0.2, -0.3}, 2.7755575615628914e-17},  // plain additions give twice that
      {{1, meio}, 1},
      {{1, meio, std::ldexp(1.0, -80)}, 1 + std::ldexp(1.0, -52)},
      {{1 + std::ldexp(1.0, -52), meio}, 1 + std::ldexp(1.0, -51)},
      {{1, meio, -std::ldexp(1.0, -80)}, 1},
      {{1e100, 1, -1e100, 1e-100}, 1},
  };
  for (const auto& c : casos) EXPECT_EQ(Somado(c.valores), c.esperado);
}

// A window that slides over prices: every value joins and leaves once, and
// the sum equals the window summed in quadruple precision and rounded once.
TEST(SomaExata, SlidingWindowEqualsTheWindowSummedAfresh) {
  std::mt19937 gerador(3);
  std::uniform_int_distribution<int> centavos(1, 9999999);
  std::vector<double> precos(3000);
  for (double& p : precos) p = centavos(gerador) / 100.0 / 3;
  const int periodo = 37;
  SomaExata janela;
  for (int i = 0; i < static_cast<int>(precos.size()); ++i) {
    janela.Soma(precos[i]);
    if (i >= periodo) janela.Soma(-precos[i - periodo]);
    __float128 fresca = 0;
    for (int k = std::max(0, i - periodo + 1); k <= i; ++k) fresca += precos[k];
    ASSERT_EQ(janela.Valor(), static_cast<double>(fresca)) << i;
  }
}

// The base of a sliding window: x with its mantissa cut toward zero so that
// base x period is exact, worked out here by scaling x to an integer of the
// bits kept. Normal numbers of every size and sign, subnormals, and periods
// up to the largest.
TEST(SomaJanela, BaseCortaAMantissaComoAEscalaInteira) {
  const auto esperada = [](double x, int periodo) {
    if (!std::isfinite(x) || x == 0) return 0.0;
    int bitsPeriodo = 0;
    while (bitsPeriodo < 31 && (int64_t{1} << bitsPeriodo) <= periodo) ++bitsPeriodo;
    int e;
    std::frexp(x, &e);
    const int bits = 52 - bitsPeriodo;
    return std::ldexp(std::trunc(std::ldexp(x, bits - e)), e - bits);
  };
  std::mt19937_64 g(17);
  std::uniform_real_distribution<double> mantissa(0.5, 1.0);
  std::uniform_int_distribution<int> expoente(-1074, 1023);
  for (int periodo : {1, 2, 3, 4, 5, 7, 8, 21, 200, 512, 1000, 65535, 1 << 30, 2147483647}) {
    for (int k = 0; k < 20000; ++k) {
      double x = std::ldexp(mantissa(g), expoente(g));
      if (k % 2) x = -x;
      if (k % 97 == 0) x = std::nextafter(0.0, 1.0) * static_cast<double>(k + 1);  // subnormal
      const double b = BaseDaJanela(x, periodo);
      ASSERT_EQ(std::bit_cast<uint64_t>(b), std::bit_cast<uint64_t>(esperada(x, periodo))) << x << " P=" << periodo;
    }
  }
  EXPECT_EQ(BaseDaJanela(std::numeric_limits<double>::infinity(), 5), 0);
  EXPECT_EQ(BaseDaJanela(std::nan(""), 5), 0);
  const double base = BaseDaJanela(25.37, 21);
  EXPECT_EQ(std::fma(base, 21, -(base * 21)), 0) << "the product by the period is exact";
  EXPECT_LE(25.37 - base, 25.37 * 0x1p-47);
}

}  // namespace
}  // namespace qv
