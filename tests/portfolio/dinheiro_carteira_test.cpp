// Typed amounts at the edges of what the portfolio keeps: every amount is a
// 64-bit whole number at its column's scale, so a text beyond that is
// refused, never wrapped round into another number.
#include "portfolio/dinheiro_carteira.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qv {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();  // 9.223.372.036.854.775.807

TEST(DinheiroCarteira, LeEscaladoNosLimites) {
  const struct {
    const char* texto;
    int64_t escala;
    bool metadeParaPar;
    std::optional<int64_t> valor;
    bool grandeDemais;  // a number refused for its size only
  } casos[] = {
      {"9223372036854775807", 1, false, kMax, false},
      {"9.223.372.036.854.775.807", 1, false, kMax, false},
      {"-9223372036854775807", 1, false, -kMax, false},
      {"9223372036854775808", 1, false, std::nullopt, true},
      {"-9223372036854775808", 1, false, std::nullopt, true},
      {"1000000000000000000000", 1, false, std::nullopt, true},
      {"18446744073709551616", 1, false, std::nullopt, true},
      // At 10000 the last four digits are the decimals.
      {"922337203685477,5807", 10000, false, kMax, false},
      {"922337203685477,58074", 10000, false, kMax, false},
      {"922337203685477,58075", 10000, false, std::nullopt, true},
      {"922337203685478", 10000, false, std::nullopt, true},
      {"-922337203685477,5807", 10000, false, -kMax, false},
      // A whole part far past 64 bits with many decimals: no product may
      // overflow on the way to the refusal.
      {"1237940039285380274899124224,123456789012345678", 10000, false, std::nullopt, true},
      {"99999999999999999999999999999999999999,999999999999999999999", 10000, false, std::nullopt, true},
      // The exponent form goes through the double.
      {"1E+16", 1000, false, std::nullopt, true},
      {"1E+14", 10000, false, 1000000000000000000LL, false},
      // Halves: away from zero, or to even; a digit past the 18th decimal
      // makes a half more than one.
      {"0,00005", 10000, false, 1, false},
      {"0,00005", 10000, true, 0, false},
      {"0,00015", 10000, true, 2, false},
      {"0,0000500000000000000000001", 10000, true, 1, false},
      {"-0,00005", 10000, false, -1, false},
      {"12,34567", 10000, false, 123457, false},
      {"abc", 1, false, std::nullopt, false},
      {"", 1, false, std::nullopt, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " a " + std::to_string(c.escala));
    EXPECT_EQ(LeEscalado(c.texto, c.escala, c.metadeParaPar), c.valor);
    EXPECT_EQ(ForaDaFaixaEscalada(c.texto, c.escala), c.grandeDemais);
  }
}

TEST(DinheiroCarteira, FormataOsExtremos) {
  EXPECT_EQ(FormataEscalado(kMax, 1, 0), "9.223.372.036.854.775.807");
  EXPECT_EQ(FormataEscalado(-kMax, 1, 0), "-9.223.372.036.854.775.807");
  // A stored text may still hold the one value without a positive twin.
  EXPECT_EQ(FormataEscalado(std::numeric_limits<int64_t>::min(), 1, 0), "-9.223.372.036.854.775.808");
  EXPECT_EQ(FormataEscalado(kMax, kEscalaValor, 2), "922.337.203.685.477,58");
}

}  // namespace
}  // namespace qv
