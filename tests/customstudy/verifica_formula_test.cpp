/*
 * Feeds formula sources to VerificaFormula, where an empty optional means the code was accepted.
 * For rejected code it compares the line and, where a case gives one, the description of the
 * returned error. The same pair then goes through TextoErroFormula to get the message shown to the
 * user.
 */
#include "customstudy/verifica_formula.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(VerificaFormula, CodigoQueORunnerAvaliaPassa) {
  const char* validos[] = {
      "MMS[Fe_A; Var1]",
      "MME[Ab_A; Var3] + MMS[Fe_A; 20] * 2",
      "(Fe_A - Ab_A) / 1,5",
      "Func = Fe_A",
      "If Fe_A > Fe_B Then\r\n  Func = 1\r\nElse\r\n  Func = - 1\r\nEnd If",
      "Function Func()\r\nFunc = Ma_A - Mi_A\r\nEnd Function",
      "GLOB1 = Fe_A\r\nFunc = GLOB1_A + L1_B",
      "Func = Solvane[IFR; 14] + Dt_A",
      "X = 0\r\nDo While X < 10\r\n  X = X + 1\r\nLoop\r\nFunc = X",
      "MMS[Fe_A + Ab_A; 3] / 2",
      "Func = Len(\"a;b\") + Fe_A",
  };
  for (const char* c : validos) EXPECT_FALSE(VerificaFormula(c).has_value()) << c;
}

TEST(VerificaFormula, ErroDizALinhaDoUsuario) {
  struct Caso {
    const char* codigo;
    int linha;
    // Null leaves the wording open; the description must still be non-empty.
    const char* descricao;
  } casos[] = {
      {"MMS[Fe_A; Var1] + FOO(3", 1, "')' esperado"},
      {"If Fe_A > 0 Then\r\n  Func = (1\r\nEnd If", 2, "')' esperado"},
      {"Func = 1\r\nFunc = \"abc", 2, "Constante de seqüência não terminada"},
      // A call spanning lines keeps the lines after it where they were.
      {"Func = MMS[Fe_A;\r\n 3] +\r\n* 2", 2, nullptr},
      // The inner expression of a call is evaluated on its own.
      {"Fe_A +\r\nMMS[Fe_A + ; 3]", 2, nullptr},
      {"Function Func()\r\nFunc = 1 +\r\nEnd Function", 1, nullptr},
  };
  for (const Caso& c : casos) {
    const auto e = VerificaFormula(c.codigo);
    // The loop dereferences e below, so an accepted formula has to end the test here.
    ASSERT_TRUE(e.has_value()) << c.codigo;
    EXPECT_EQ(e->linha, c.linha) << c.codigo;
    if (c.descricao) {
      EXPECT_EQ(e->descricao, c.descricao) << c.codigo;
    }
    EXPECT_FALSE(e->descricao.empty());
  }
}

TEST(VerificaFormula, Texto) {
  EXPECT_EQ(TextoErroFormula({2, "')' esperado"}), "Erro na linha 2 do código: ')' esperado");
}

}  // namespace
}  // namespace qv
