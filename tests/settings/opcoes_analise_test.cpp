#include "settings/opcoes_analise.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(OpcoesAnalise, SeisCaracteresDasEscolhas) {
  struct Caso {
    EscolhasAnalise e;
    const char* config;
  } const casos[] = {
      {{}, "A110TT"},
      {{2, true, false, true, false, -1, true, 4, 0}, "510105"},
      {{0, false, false, false, true, 0, false, -1, 1}, "300010"},
      {{4, true, true, true, true, 4, true, 0, 2}, "711151"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.config);
    EXPECT_EQ(MontaConfigAnal(c.e), c.config);
    // Read back, the choices make the same text again.
    EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig(c.config, c.e.estiloTriangulo)), c.config);
  }
}

TEST(OpcoesAnalise, TextoCurtoOuEstranhoFicaNoPadrao) {
  EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig("", 0)), "A110TT");
  EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig("A11", 0)), "A110TT");
  EXPECT_EQ(MontaConfigAnal(EscolhasDoConfig("Z1109X", 0)), "A110TT");
  EXPECT_EQ(EscolhasDoConfig("A110TT", 7).estiloTriangulo, 0);
  EXPECT_EQ(EscolhasDoConfig("A110TT", 2).estiloTriangulo, 2);
}

}  // namespace
}  // namespace qv
