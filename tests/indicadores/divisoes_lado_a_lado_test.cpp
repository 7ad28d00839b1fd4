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
#include <utility>
#include <vector>

namespace qv {
namespace {

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

const double kInfDiv = std::numeric_limits<double>::infinity(), kNaNDiv = std::numeric_limits<double>::quiet_NaN();

// 300 numerators and divisors from `semente`, every 5th numerator and every
// `cadaDivisor`-th divisor one of the values a division could take another
// way (signed zeros, infinities, NaN, denormals, the largest).
std::pair<std::vector<double>, std::vector<double>> ComEstranhos(uint64_t semente, size_t cadaDivisor) {
  const double estranhos[] = {0.0, -0.0, kInfDiv, -kInfDiv, kNaNDiv, 4.9e-324, 2.2e-308, 1e308, -1e-300, 3.0, 0.65, 10.1};
  std::mt19937_64 g(semente);
  std::uniform_real_distribution<double> u(-50, 50);
  std::vector<double> num(300), den(300);
  for (size_t j = 0; j < num.size(); ++j) {
    num[j] = j % 5 == 0 ? estranhos[j / 5 % std::size(estranhos)] : u(g);
    den[j] = j % cadaDivisor == 0 ? estranhos[j / cadaDivisor % std::size(estranhos)] : u(g);
  }
  return {num, den};
}

TEST(DivisoesLadoALado, CadaLarguraDivideComoAEscalar) {
  const auto [num, den] = ComEstranhos(80, 7);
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

// The divisor 0 (either sign) taken as 1, a NaN kept: on each width the
// scalar operations' bits, for both quotients, over every remainder.
TEST(DivisoesLadoALado, PorNaoNuloEmCadaLargura) {
  const auto [num, den] = ComEstranhos(81, 3);
  for (VetoresSomas v : {VetoresSomas::Sse2, VetoresSomas::Avx2, VetoresSomas::Avx512}) {
    if (!VetoresDisponiveis(v)) continue;
    for (int quantas : {0, 1, 3, 4, 7, 8, 9, 15, 17, 255, 300}) {
      std::vector<double> q(num.size(), -5.0), qf(num.size(), -5.0);
      DividePorNaoNuloCom(v, num.data(), den.data(), 0.65, quantas, q.data(), qf.data());
      for (int j = 0; j < quantas; ++j) {
        const double d = den[j] == 0 ? 1.0 : den[j];
        ASSERT_EQ(Bits(q[j]), Bits(num[j] / d)) << "width " << int(v) << ", " << quantas << " values, entry " << j;
        ASSERT_EQ(Bits(qf[j]), Bits(num[j] / (0.65 * d))) << "by the factor, width " << int(v) << ", entry " << j;
      }
      for (size_t j = quantas; j < q.size(); ++j) ASSERT_TRUE(q[j] == -5.0 && qf[j] == -5.0) << "past the end: " << j;
    }
  }
  // 7 / 0 -> 7 / 1, and 7 / 0.65 (0x402589D89D89D89D, worked as an exact
  // rational quotient rounded to nearest); -0 alike; a NaN divisor a NaN.
  const double n3[] = {7, 7, 7}, d3[] = {0.0, -0.0, kNaNDiv};
  double q3[3], qf3[3];
  DividePorNaoNulo(n3, d3, 0.65, 3, q3, qf3);
  EXPECT_EQ(q3[0], 7.0);
  EXPECT_EQ(q3[1], 7.0);
  EXPECT_EQ(Bits(qf3[0]), 0x402589D89D89D89Du);
  EXPECT_EQ(Bits(qf3[1]), 0x402589D89D89D89Du);
  EXPECT_TRUE(q3[2] != q3[2] && qf3[2] != qf3[2]);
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
