/*
 * Checks the menu of ticker lists, put together from the ".stdat" files of the program folder
 * followed by the indices named in borvel.ind, with a tick on the caption stored in the settings.
 * Itens reduces the items to caption and tick pairs so that a whole menu compares at once.
 */
#include "menus/menu_listas.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::vector<std::pair<std::string, bool>> Itens(const std::vector<ItemIndiceTicker>& itens) {
  std::vector<std::pair<std::string, bool>> r;
  for (const auto& i : itens) r.emplace_back(i.legenda, i.marcado);
  return r;
}

TEST(MontaMenuListasDados, PersonalListsThenIndicesWithTheStoredChoiceTicked) {
  teste::PastaTemporaria pasta;
  const std::string home = pasta.PastaPrograma();
  EXPECT_TRUE(MontaMenuListasDados(home, 1).empty());

  // Each "@" closes a name: the doubled one yields an empty caption that stays in the list, and
  // "resto", with no "@" after it, is dropped.
  teste::GravaArquivo(home + "/borvel.ind", "[MAIN]\r\nINDICES=IBOVESPA@IBRX BRASIL@@SMLL@resto\r\n");
  using V = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(Itens(MontaMenuListasDados(home, 1)),
            (V{{"IBOVESPA", false}, {"IBRX BRASIL", false}, {"", false}, {"SMLL", false}}));

  // Written out of order to show the sorting; C.STDAT is left out for its capital extension.
  teste::GravaArquivo(home + "/B.stdat", "x");
  teste::GravaArquivo(home + "/A.stdat", "x");
  teste::GravaArquivo(home + "/C.STDAT", "x");
  // The number after "IndiceTicker" is the one passed to the function, so menus 1 and 2 keep
  // separate choices.
  GravaConfig(kAplicacao, kSecaoPref, "IndiceTicker2-1", "Pessoal - B");
  GravaConfig(kAplicacao, kSecaoPref, "IndiceTicker1-1", "IBRX BRASIL");
  EXPECT_EQ(Itens(MontaMenuListasDados(home, 2)),
            (V{{"Pessoal - A", false}, {"Pessoal - B", true}, {"IBOVESPA", false}, {"IBRX BRASIL", false},
               {"", false}, {"SMLL", false}}));
  // Two personal lists and IBOVESPA come first, so position 3 is "IBRX BRASIL".
  EXPECT_TRUE(MontaMenuListasDados(home, 1)[3].marcado);
  // A choice that matches no caption exactly ticks nothing.
  GravaConfig(kAplicacao, kSecaoPref, "IndiceTicker2-1", "pessoal - b");
  for (const auto& item : MontaMenuListasDados(home, 2)) EXPECT_FALSE(item.marcado) << item.legenda;
}

}  // namespace
}  // namespace qv
