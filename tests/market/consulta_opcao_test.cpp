// The option look-up's readers, with the strike table of its design.
#include "market/consulta_opcao.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ConsultaOpcao, StrikeFromTheSeries) {
  struct Caso {
    const char* codigo;
    double S;
    std::optional<double> exercicio;
  };
  const Caso casos[] = {
      {"PETRA25", 24.50, 25},  {"PETRA25", 150, 250}, {"PETRA25", 3.40, 2.5}, {"PETRA25", 0.80, 0.25},
      {"PETRA10", 5.00, 10},   {"PETRA5", 150, 500},  {"PETRA5", 0.80, 0.5},  {"PETRA5", 20, 5},
      {"PETRA", 20, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(ExercicioDaSerie(c.codigo, c.S), c.exercicio) << c.codigo << " " << c.S;
}

TEST(ConsultaOpcao, ServerStrike) {
  EXPECT_EQ(LeExercicioServidor("2450"), 2450);
  EXPECT_EQ(LeExercicioServidor("0"), 0);
  EXPECT_EQ(LeExercicioServidor("2450,5"), 2450);  // half to even
  EXPECT_EQ(LeExercicioServidor("2451,5"), 2452);
  EXPECT_EQ(LeExercicioServidor("40000"), 40000);  // beyond 16 bits
  EXPECT_FALSE(LeExercicioServidor("<html>erro</html>"));
  EXPECT_FALSE(LeExercicioServidor(""));
}

TEST(ConsultaOpcao, UnderlyingPage) {
  const auto a = LeAtivoDaOpcao("PETR4|PETR A25 CALL@PETROBRAS PN");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->ativo, "PETR4");
  EXPECT_EQ(a->descricaoOpcao, "PETR A25 CALL");
  EXPECT_EQ(a->descricaoAtivo, "PETROBRAS PN");
  EXPECT_FALSE(LeAtivoDaOpcao("|x@y"));
  EXPECT_FALSE(LeAtivoDaOpcao("nada"));
}

TEST(ConsultaOpcao, PriceInTheQuoteReply) {
  const std::string r = "PETRA25=1,23 x PETR4=24,50 y";
  EXPECT_EQ(PrecoNaCotacao(r, "PETRA25"), 123);
  EXPECT_EQ(PrecoNaCotacao(r, "PETR4"), 2450);
  EXPECT_EQ(PrecoNaCotacao("PETR4=1.234,50 ", "PETR4"), 123450);
  EXPECT_FALSE(PrecoNaCotacao(r, "VALE3"));
  EXPECT_FALSE(PrecoNaCotacao("PETR4=24,50", "PETR4"));  // no blank after it
  EXPECT_FALSE(PrecoNaCotacao("PETR4=abc ", "PETR4"));
  EXPECT_EQ(MediaVolatilidades(0.9, 3), 0.3);
  EXPECT_EQ(MediaVolatilidades(0, 0), 0.4);
}

}  // namespace
}  // namespace qv
