#include "studies/texto_estudo_painel.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TextoEstudoPainel, WhatIsWrittenReadsBackTheSame) {
  const struct {
    const char* texto;
    EstudoPainel estudo;
  } casos[] = {
      {"Trix{[20_0_0_0_0_0_]}", {false, "Trix", {20, 0, 0, 0}, 0, 0, ""}},
      {"Commodity Channel Index (CCI){[20_0_0_0_-100_100_]}",
       {false, "Commodity Channel Index (CCI)", {20, 0, 0, 0}, -100, 100, ""}},
      {"Oscilador Didi{[3_8_20_0_0_0_1]}", {false, "Oscilador Didi", {3, 8, 20, 0}, 0, 0, "1"}},
      {"M_ACD e Histograma M_ACD{[12_26_9_0_0_0_]}", {false, "M_ACD e Histograma M_ACD", {12, 26, 9, 0}, 0, 0, ""}},
      {": Minha Média{[9_21_0_0_30_70_x]}", {true, "Minha Média", {9, 21, 0, 0}, 30, 70, "x"}},
      {": X{[2,5_0_0_0_0_0_]}", {true, "X", {2.5, 0, 0, 0}, 0, 0, ""}},
      {". Acumulação Estatística{[21_0_0_0_0_0_0]}", {false, ". Acumulação Estatística", {21, 0, 0, 0}, 0, 0, "0"}},
  };
  for (const auto& c : casos) {
    const LeituraEstudoPainel lido = LeEstudoPainel(c.texto);
    ASSERT_TRUE(lido.estudo) << c.texto << ": " << lido.erro;
    EXPECT_EQ(*lido.estudo, c.estudo) << c.texto;
    EXPECT_EQ(EscreveEstudoPainel(*lido.estudo), c.texto);
  }
}

TEST(TextoEstudoPainel, AnIncompleteOrDamagedTextGivesWhatItHoldsAndZeroForTheRest) {
  const struct {
    const char* texto;
    EstudoPainel estudo;
  } casos[] = {
      // Only values followed by "_" are read; the last one is the extra value.
      {"X{[5_3]}", {false, "X", {5, 0, 0, 0}, 0, 0, "3"}},
      {"Trix{[20_0_0_0_0_0_", {false, "Trix", {20, 0, 0, 0}, 0, 0, ""}},
      {"IFR{[14_0_0_0_30_70", {false, "IFR", {14, 0, 0, 0}, 30, 0, "70"}},
      // A value that does not read is 0 and the next ones are still read.
      {"X{[a_2_0_0_0_0_]}", {false, "X", {0, 2, 0, 0}, 0, 0, ""}},
      {"X{[1_0_0_0_abc_80_]}", {false, "X", {1, 0, 0, 0}, 0, 80, ""}},
      // Levels are 16-bit whole numbers, halves to the even neighbour.
      {"X{[1_0_0_0_2,5_3,5_]}", {false, "X", {1, 0, 0, 0}, 2, 4, ""}},
      {"X{[1_0_0_0_99999_-40000_]}", {false, "X", {1, 0, 0, 0}, 0, 0, ""}},
      // More than seven values: the rest is the extra value, "]}" removed.
      {"X{[1_0_0_0_0_0_0_0]}", {false, "X", {1, 0, 0, 0}, 0, 0, "0_0"}},
      {"X{[1_0_0_0_0_0_a]}b]}", {false, "X", {1, 0, 0, 0}, 0, 0, "ab"}},
      // No "{[": the name before "{" and no values.
      {"Trix", {false, "Trix", {}, 0, 0, ""}},
      {": Minha{x", {true, "Minha", {}, 0, 0, ""}},
  };
  for (const auto& c : casos) {
    const LeituraEstudoPainel lido = LeEstudoPainel(c.texto);
    ASSERT_TRUE(lido.estudo) << c.texto << ": " << lido.erro;
    EXPECT_EQ(*lido.estudo, c.estudo) << c.texto;
  }
}

TEST(TextoEstudoPainel, ATextWithoutANameIsNoStudyButItsValuesStillRead) {
  for (const char* texto : {"{[20_0_0_0_0_0_]}", ": {[1_0_0_0_0_0_]}"}) {
    const LeituraEstudoPainel lido = LeEstudoPainel(texto);
    EXPECT_FALSE(lido.estudo) << texto;
    EXPECT_FALSE(lido.erro.empty()) << texto;
    EXPECT_EQ(LeValoresEstudoPainel(texto).var[0], texto[0] == ':' ? 1 : 20) << texto;
  }
  const LeituraEstudoPainel vazio = LeEstudoPainel("");
  EXPECT_FALSE(vazio.estudo);
  EXPECT_TRUE(vazio.erro.empty());
  EXPECT_EQ(LeValoresEstudoPainel(""), EstudoPainel{});
}

TEST(TextoEstudoPainel, VariablesGoBackAsGivenAndTheExtraLosesUnderscores) {
  EstudoPainel e{false, "IFR", {14, 0, 0, 0}, 30, 70, "a_b"};
  EXPECT_EQ(EscreveEstudoPainel(e), "IFR{[14_0_0_0_30_70_ab]}");
  // Built-in or custom, a variable that is not whole, or does not fit any
  // integer, is written as itself and read back the same.
  const struct {
    EstudoPainel estudo;
    const char* texto;
  } casos[] = {
      {{false, "Bandas de Bollinger", {20, 2.5, 0, 0}, 0, 0, ""}, "Bandas de Bollinger{[20_2,5_0_0_0_0_]}"},
      {{false, "IFR", {2.2e29, 0, 0, 0}, 0, 0, ""}, "IFR{[2,2E+29_0_0_0_0_0_]}"},
      {{false, "IFR", {-9.5e18, 0, 0, 0}, 0, 0, ""}, "IFR{[-9,5E+18_0_0_0_0_0_]}"},
      {{false, "IFR", {14.4, 0, 0, 0}, 30, 70, ""}, "IFR{[14,4_0_0_0_30_70_]}"},
      {{true, "X", {1e-300, 0, 0, 0}, 0, 0, ""}, ": X{[1E-300_0_0_0_0_0_]}"},
  };
  for (const auto& c : casos) {
    const std::string t = EscreveEstudoPainel(c.estudo);
    EXPECT_EQ(t, c.texto);
    const LeituraEstudoPainel lido = LeEstudoPainel(t);
    ASSERT_TRUE(lido.estudo) << t << ": " << lido.erro;
    EXPECT_EQ(*lido.estudo, c.estudo) << t;
  }
  // Beyond what a number holds (or a level beyond 16 bits): that value reads
  // as 0, as a value that is not a number does; never made infinite, and the
  // values beside it are kept.
  const struct {
    const char* texto;
    EstudoPainel esperado;
  } fora[] = {
      {"IFR{[1E+400_0_0_0_0_0_]}", {false, "IFR", {0, 0, 0, 0}, 0, 0, ""}},
      {"IFR{[14_-1E+309_0_0_0_0_]}", {false, "IFR", {14, 0, 0, 0}, 0, 0, ""}},
      {"IFR{[14_0_0_0_40000_70_]}", {false, "IFR", {14, 0, 0, 0}, 0, 70, ""}},
  };
  for (const auto& c : fora) {
    const LeituraEstudoPainel lido = LeEstudoPainel(c.texto);
    ASSERT_TRUE(lido.estudo) << c.texto;
    EXPECT_EQ(*lido.estudo, c.esperado) << c.texto;
  }
  EXPECT_EQ(SecaoEstudoPainel(2), "P2(2)");
  EXPECT_EQ(ChaveEstudoPainel(3), "3-1");
}

}  // namespace
}  // namespace qv

#include "studies/paineis_osciladores.h"

namespace qv {
namespace {

TEST(TituloComParametros, PositiveVariablesAndNonZeroLevelsInParentheses) {
  const struct {
    EstudoPainel e;
    const char* titulo;
  } casos[] = {
      {{false, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70, ""}, "IFR (14, 30, 70)"},
      {{false, "MACD", {12, 26, 9, 0}, 0, 0, ""}, "IFR (12, 26, 9)"},
      {{true, "X", {0, 2.5, 0, 0}, 0, 0, ""}, "IFR (2,5)"},
      {{true, "X", {5, -1, 3, 0}, 0, 0, ""}, "IFR (5, 3)"},
      {{false, "OBV", {0, 0, 0, 0}, 0, 0, ""}, "IFR"},
  };
  for (const auto& c : casos) EXPECT_EQ(TituloComParametros("IFR", c.e), c.titulo);
}

}  // namespace
}  // namespace qv
