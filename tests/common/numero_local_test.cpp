#include "common/numero_local.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(NumeroLocal, LeAFormaBrasileira) {
  const std::pair<const char*, double> validos[] = {
      {"0", 0},           {"1.234,56", 1234.56}, {"-1.234,56", -1234.56},
      {"+7", 7},          {"  25,37 ", 25.37},   {",5", 0.5},
      {"5,", 5},          {"1234.56", 123456},   {"1.000.000", 1e6},
      {"1,5E3", 1500},    {"2e-2", 0.02},        {"-0,000001", -1e-6}};
  for (const auto& [texto, valor] : validos) {
    const auto lido = LeNumeroLocal(texto);
    ASSERT_TRUE(lido) << texto;
    EXPECT_DOUBLE_EQ(*lido, valor) << texto;
  }
  for (const char* texto : {"", " ", "-", ",", "abc", "1,2,3", "1,2.3", "12a", ".5", "1E",
                            "1E+", "R$ 5", "1 000", "1E999", "nan", "inf"}) {
    EXPECT_FALSE(LeNumeroLocal(texto)) << texto;
  }
}

TEST(NumeroLocal, EscreveComoAConversaoParaTexto) {
  const std::pair<double, const char*> casos[] = {
      {0, "0"},         {-0.0, "0"},           {1234.5, "1234,5"},
      {-0.25, "-0,25"}, {0.1, "0,1"},          {123456789012345, "123456789012345"},
      {1e15, "1E+15"},  {1.5e-7, "1,5E-07"},   {2.0 / 3, "0,666666666666667"},
      {1e-4, "0,0001"}, {100, "100"}};
  for (const auto& [valor, texto] : casos) EXPECT_EQ(FormataNumeroLocal(valor), texto) << valor;
  for (double v : {1234.56, -0.001, 98765.4321, 1e-300}) {
    EXPECT_DOUBLE_EQ(*LeNumeroLocal(FormataNumeroLocal(v)), v);
  }
}

}  // namespace
}  // namespace qv
