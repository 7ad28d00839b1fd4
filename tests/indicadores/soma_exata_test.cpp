#include "indicadores/soma_exata.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace qv
