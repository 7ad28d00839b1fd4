#include "menus/filtra_sugestoes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::string Lista(std::initializer_list<const char*> entradas) {
  std::string t;
  for (const char* e : entradas) t += std::string(e) + "\xC2\xA3";
  return t;
}

using V = std::vector<std::string>;

TEST(FiltraSugestoesTexto, PrefixFirstThenAnywhereOncePerKey) {
  const std::string recentes = Lista({"PETR4 (D) - PETROBRAS PN", "PETR3 (D) - PETROBRAS ON", "VALE3 (60) - VALE ON"});
  const std::string indices = Lista({"WIND (D) - VENTOS (BMF)", "PETR4 (D) - PETROBRAS PN (LOTE PADRAO)",
                                     "PETR9 (D) - TESTE (LOTE PADRAO)", "IND (D) - INDICE FUTURO (BMF)",
                                     "IBOV (D) - IBOVESPA (INDICE)"});
  struct Caso {
    const char* digitado;
    V esperado;
  };
  const Caso casos[] = {
      // Recent first, the same symbol and period once, from the recent list.
      {"PETR", {"PETR4 (D) - PETROBRAS PN", "PETR3 (D) - PETROBRAS ON", "PETR9 (D) - TESTE (LOTE PADRAO)"}},
      {"petr4", {"PETR4 (D) - PETROBRAS PN"}},
      // Nothing starts with it: anywhere in symbol, period or description.
      {"BRAS", {"PETR4 (D) - PETROBRAS PN", "PETR3 (D) - PETROBRAS ON"}},
      // WIND (D) listed first: IND (D) lies inside its key and is skipped.
      {"IND", {"IND (D) - INDICE FUTURO (BMF)"}},
      {"(BMF", {"WIND (D) - VENTOS (BMF)"}},
      {"(60)", {"VALE3 (60) - VALE ON"}},
      // Only the typed text is folded.
      {"ÍBÔV", {"IBOV (D) - IBOVESPA (INDICE)"}},
      {"", {}},
      {"XYZ", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(FiltraSugestoesTexto(recentes, indices, c.digitado), c.esperado) << c.digitado;
  // A folded entry never matches an accented one in the text.
  EXPECT_TRUE(FiltraSugestoesTexto(Lista({"VALE3 (D) - AÇÃO"}), "", "AÇÃO").empty());
  EXPECT_EQ(FiltraSugestoesTexto(Lista({"ACAO3 (D) - X"}), "", "AÇ"), V{"ACAO3 (D) - X"});
  // Text after the last "£" is no entry.
  EXPECT_TRUE(FiltraSugestoesTexto("PETR4 (D) - SEM FIM", "", "PETR").empty());
}

TEST(AlturaSugestoes, OneRowPerItemUpToTen) {
  EXPECT_EQ(AlturaSugestoes(0), 0);
  EXPECT_EQ(AlturaSugestoes(3), 810);
  EXPECT_EQ(AlturaSugestoes(10), 2700);
  EXPECT_EQ(AlturaSugestoes(11), 2700);
}

}  // namespace
}  // namespace qv
