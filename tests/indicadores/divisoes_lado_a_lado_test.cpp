// The element-by-element quotients on each vector width against the scalar
// division, bit for bit, over lengths that leave every remainder to the
// scalar tail and over the values where a division could be taken another
// way (a reciprocal, a flush of denormals) and give other bits.
#include "indicadores/divisoes_lado_a_lado.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace qv {
namespace {

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

TEST(DivisoesLadoALado, CadaLarguraDivideComoAEscalar) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double estranhos[] = {0.0, -0.0, inf, -inf, nan, 4.9e-324, 2.2e-308, 1e308, -1e-300, 3.0, 0.65, 10.1};
  std::mt19937_64 g(80);
  std::uniform_real_distribution<double> u(-50, 50);
  std::vector<double> num(300), den(300);
  for (size_t j = 0; j < num.size(); ++j) {
    num[j] = j % 5 == 0 ? estranhos[j / 5 % std::size(estranhos)] : u(g);
    den[j] = j % 7 == 0 ? estranhos[j / 7 % std::size(estranhos)] : u(g);
  }
  for (VetoresSomas v : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(v)) continue;
    for (int quantas : {0, 1, 3, 4, 7, 8, 9, 15, 17, 255, 300}) {
      std::vector<double> q(num.size(), -5.0), emPe = den;
      DivideElementosCom(v, num.data(), den.data(), quantas, q.data());
      // In place, over the divisors.
      DivideElementosCom(v, num.data(), emPe.data(), quantas, emPe.data());
      for (int j = 0; j < quantas; ++j) {
        const double esperado = num[j] / den[j];
        ASSERT_EQ(Bits(q[j]), Bits(esperado)) << "width " << int(v) << ", " << quantas << " values, entry " << j;
        ASSERT_EQ(Bits(emPe[j]), Bits(esperado)) << "in place, width " << int(v) << ", entry " << j;
      }
      for (size_t j = quantas; j < q.size(); ++j) ASSERT_EQ(q[j], -5.0) << "written past the end: " << j;
    }
  }
}

TEST(DivisoesLadoALado, QuocientesFeitosAMao) {
  // 1/3 rounds down to 0x3FD5555555555555; 0.1/0.65 and 7.3/3.7 as worked
  // by an exact rational division rounded to nearest; signed zeros and
  // infinities by IEEE 754's rules.
  const double num[] = {1, 7, -1, 1, 0, 0.1, 7.3, 1, 1, 1, 1};
  const double den[] = {3, 0, 0.0, -std::numeric_limits<double>::infinity(), 0, 0.65, 3.7, 3, 3, 3, 3};
  double q[11];
  DivideElementos(num, den, 11, q);
  EXPECT_EQ(Bits(q[0]), 0x3FD5555555555555u);
  EXPECT_EQ(q[1], std::numeric_limits<double>::infinity());
  EXPECT_EQ(q[2], -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Bits(q[3]), Bits(-0.0));
  EXPECT_TRUE(q[4] != q[4]);
  EXPECT_EQ(Bits(q[5]), 0x3FC3B13B13B13B14u);
  EXPECT_EQ(Bits(q[6]), 0x3FFF914C1BACF914u);
  for (int j = 7; j < 11; ++j) EXPECT_EQ(Bits(q[j]), 0x3FD5555555555555u) << j;
}

}  // namespace
}  // namespace qv
