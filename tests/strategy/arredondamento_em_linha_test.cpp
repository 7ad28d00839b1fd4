// The in-line roundings give the maths library's bits for every double:
// halves both ways, signed zeros, subnormals, the neighbours of 2^52 and
// 2^53, infinities, quiet and signalling NaNs, and random bit patterns.
#include "strategy/backtest/arredondamento_em_linha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace qv {
namespace {

uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double DeBits(uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

std::vector<double> Valores() {
  std::vector<double> v = {0.0,
                           -0.0,
                           0.3,
                           -0.3,
                           0.5,
                           -0.5,
                           0.7,
                           1.5,
                           2.5,
                           -2.5,
                           -1.5,
                           3.5,
                           1234.5,
                           1235.5,
                           -1234.5,
                           1234.4999999999998,
                           4.9e-324,
                           -4.9e-324,
                           2.2250738585072014e-308,
                           0x1p52 - 0.5,
                           0x1p52 - 1.5,
                           -(0x1p52 - 0.5),
                           0x1p52,
                           0x1p52 + 1,
                           -0x1p52 - 1,
                           0x1p53,
                           0x1p53 + 2,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           INFINITY,
                           -INFINITY,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           DeBits(0x7ff0000000000123u),  // signalling, with a payload
                           DeBits(0xfff4000000000001u)};
  uint64_t semente = 0x2545f4914f6cdd1du;
  for (int k = 0; k < 20000; ++k) {
    semente ^= semente << 13, semente ^= semente >> 7, semente ^= semente << 17;
    v.push_back(DeBits(semente));
    // Whole numbers and halves of every size up to 2^53, and their
    // neighbours a unit in the last place away.
    const double meio = std::ldexp(static_cast<double>(semente >> 11), -static_cast<int>(semente % 53)) / 2;
    for (double x : {meio, -meio}) {
      v.push_back(x);
      v.push_back(std::nextafter(x, 0.0));
      v.push_back(std::nextafter(x, x < 0 ? -INFINITY : INFINITY));
    }
  }
  return v;
}

// A NaN only has to stay a NaN: whether the library quietens a signalling
// one depends on how it was built.
void Iguais(double obtido, double esperado, double x) {
  if (std::isnan(esperado))
    EXPECT_TRUE(std::isnan(obtido)) << std::hexfloat << x;
  else
    EXPECT_EQ(Bits(obtido), Bits(esperado)) << std::hexfloat << x;
}

TEST(ArredondamentoEmLinha, IgualAoDaBibliotecaEmCadaBit) {
  for (const double x : Valores()) {
    Iguais(InteiroParEmLinha(x), std::nearbyint(x), x);
    Iguais(PisoEmLinha(x), std::floor(x), x);
  }
}

// A few by hand: halves go to the even neighbour, the floor goes down.
TEST(ArredondamentoEmLinha, ExemplosDeMao) {
  struct Caso {
    double x, par, piso;
  } casos[] = {{2.5, 2, 2}, {3.5, 4, 3}, {-2.5, -2, -3}, {-0.3, -0.0, -1}, {0.7, 1, 0}, {1234.4999999999998, 1234, 1234}};
  for (const Caso& c : casos) {
    Iguais(InteiroParEmLinha(c.x), c.par, c.x);
    Iguais(PisoEmLinha(c.x), c.piso, c.x);
  }
}

}  // namespace
}  // namespace qv
