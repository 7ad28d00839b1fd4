/*
 * Checks CortaAfterMarket, which decides from day, time and options whether a bar is cut as
 * after-market. Opcoes builds options that allow the cut, and the tests vary the switch text, the
 * clock, the option or the title.
 */
#include "chart/carga/corte_after.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

OpcoesCorteAfter Opcoes(const char* verao) {
  OpcoesCorteAfter o;
  o.titulo = "PETR4 - PETROBRAS PN (LOTE PADRAO)";
  o.logHVerao = verao;
  return o;
}

// The switch text is a two-digit mode and a day. With 1020240301 the cut starts at 18:30 before 1
// March 2024 and at 17:30 from that day on, so 18:15 is kept on 29 February and cut on 1 March.
// Mode 11 swaps the two times.
TEST(CorteAfter, FechamentoCedoETardePeloDiaDaTroca) {
  struct Caso {
    const char* verao;
    const char* dia;
    int hora, minuto;
    bool corta;
  } casos[] = {
      {"1020240301", "20240315", 17, 29, false},
      {"1020240301", "20240315", 17, 30, true},
      {"1020240301", "20240315", 18, 5, true},
      {"1020240301", "20240215", 18, 29, false},
      {"1020240301", "20240215", 18, 30, true},
      {"1020240301", "20240215", 19, 0, true},
      {"1020240301", "20240215", 17, 45, false},
      {"1020240301", "20240229", 18, 15, false},
      {"1020240301", "20240301", 18, 15, true},
      {"1120240301", "20240315", 18, 29, false},
      {"1120240301", "20240315", 18, 30, true},
      {"1120240301", "20240215", 17, 30, true},
      {"1120240301", "20240215", 17, 29, false},
      {"1020240301", "20160311", 19, 0, false},  // only after the cut-over day
      {"1020240301", "20160312", 19, 0, true},
      {"0020240301", "20240315", 19, 0, false},  // other mode
      {"10", "20240315", 19, 0, false},          // no switch day
      {"", "20240315", 19, 0, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CortaAfterMarket(c.dia, c.hora, c.minuto, Opcoes(c.verao)), c.corta)
        << c.verao << " " << c.dia << " " << c.hora << ":" << c.minuto;
}

TEST(CorteAfter, SoComAOpcaoENoPapelMarcado) {
  auto o = Opcoes("1020240301");
  // Proves that the base case cuts, so each later false comes from the one field changed.
  ASSERT_TRUE(CortaAfterMarket("20240315", 19, 0, o));
  o.semAfterB = "off";
  EXPECT_FALSE(CortaAfterMarket("20240315", 19, 0, o));
  o = Opcoes("1020240301");
  o.titulo = "WINJ24 - MINI INDICE (BMF)";
  EXPECT_FALSE(CortaAfterMarket("20240315", 19, 0, o));
}

}  // namespace
}  // namespace qv
