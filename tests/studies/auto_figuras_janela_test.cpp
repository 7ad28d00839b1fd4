/*
 * Checks that a code is found only as a whole entry of a semicolon list, ignoring blanks around
 * entries.
 */
#include "studies/auto_figuras_janela.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FigurasDaJanela, PapelPorCodigoDaConta) {
  // An empty code matches nothing, not even the gap in 12;;77.
  struct Caso {
    const char* codigo;
    const char* lista;
    bool dentro;
  } const casos[] = {
      {"77", "12; 77", true},  {"77", "77", true},   {"7", "12; 77", false}, {"", "12;;77", false},
      {"", "", false},         {"12", " 12 ;", true}, {"77", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " em [" + c.lista + "]");
    EXPECT_EQ(CodigoNaLista(c.codigo, c.lista), c.dentro);
  }
}

}  // namespace
}  // namespace qv
