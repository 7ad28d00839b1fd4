#include "menus/menu_est_pers.h"

#include "common/base64.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

class MenuEstPersTeste : public ::testing::Test {
 protected:
  void Estudo(const std::string& arquivo, const std::string& definicao, const std::string& categoria = {}) {
    teste::GravaArquivo(pastaLayout + "/" + arquivo, CodificaBase64(definicao));
    if (!categoria.empty()) GravaConfig(kAplicacao, "CategoriaEstPers", arquivo, categoria);
  }
  MenuEstPers Monta() { return MontaMenuEstPersDados(pastaLayout, "1"); }

  teste::PastaTemporaria pasta;
  std::string pastaLayout = PastaEstudosPers();
};

TEST_F(MenuEstPersTeste, NoStudyFileLeavesEveryCacheEmpty) {
  GravaConfig(kAplicacao, ".ESP", "Velho", "x");
  GravaConfig(kAplicacao, "execEstPers", "1-1_0", "1-100");
  const MenuEstPers m = Monta();  // the folder does not even exist
  EXPECT_TRUE(m.categorias.empty());
  EXPECT_EQ(m.indice, "");
  EXPECT_TRUE(ListaConfig(kAplicacao, ".ESP").empty());
  EXPECT_TRUE(ListaConfig(kAplicacao, "execEstPers").empty());
}

TEST_F(MenuEstPersTeste, StudiesGroupedByCategoryInSortOrder) {
  Estudo("Alpha.esp", "Linha1=C");
  Estudo("beta.esp", "Linha1=A");
  Estudo("Gama.ESP", "ignorado");
  Estudo("Zeta.esp", "z", " Tendência. ");
  Estudo("Eta.esp", "e", "A.B");
  const MenuEstPers m = Monta();
  ASSERT_EQ(m.categorias.size(), 3u);
  // The leading blank sorts " Tendência. " first; blanks and full stops stay out of the captions.
  EXPECT_EQ(m.categorias[0].legenda, "Categoria: Tendência");
  EXPECT_EQ(m.categorias[1].legenda, "Categoria: AB");
  EXPECT_EQ(m.categorias[1].estudos, std::vector<std::string>{"Eta"});
  EXPECT_EQ(m.categorias[2].legenda, "Categoria: Pessoais");
  EXPECT_EQ(m.categorias[2].estudos, (std::vector<std::string>{"Alpha", "beta"}));
  const std::string libra = "\xC2\xA3";
  EXPECT_EQ(m.indice, "Zeta|menu Estudos > Estudos Personalizados > Categoria: Tendência|300" + libra +
                          "Eta|menu Estudos > Estudos Personalizados > Categoria: AB|400" + libra +
                          "Alpha|menu Estudos > Estudos Personalizados > Categoria: Pessoais|500" + libra +
                          "beta|menu Estudos > Estudos Personalizados > Categoria: Pessoais|501" + libra);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Alpha"), "Linha1=C");
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "beta"), "Linha1=A");
  EXPECT_EQ(ListaConfig(kAplicacao, ".ESP").size(), 4u);

  // A removed file loses its item, its entry and its definition.
  std::filesystem::remove(pastaLayout + "/beta.esp");
  const MenuEstPers depois = Monta();
  EXPECT_EQ(depois.categorias[2].estudos, std::vector<std::string>{"Alpha"});
  EXPECT_EQ(depois.indice.find("beta|"), std::string::npos);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "beta"), "");
}

TEST_F(MenuEstPersTeste, AnEighthCategoryIsCachedButNotListed) {
  for (char c = 'A'; c <= 'H'; ++c) Estudo(std::string("Est") + c + ".esp", std::string("def") + c, std::string(1, c));
  const MenuEstPers m = Monta();
  ASSERT_EQ(m.categorias.size(), 7u);
  EXPECT_EQ(m.categorias.back().legenda, "Categoria: G");
  EXPECT_NE(m.indice.find("EstG|menu Estudos > Estudos Personalizados > Categoria: G|900"), std::string::npos);
  EXPECT_EQ(m.indice.find("EstH"), std::string::npos);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "EstH"), "defH");
}

}  // namespace
}  // namespace qv
