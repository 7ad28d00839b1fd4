/*
 * Builds the personal studies menu from study files in a temporary folder and checks the three
 * results of one build: the categories with their studies, the search index text, and the
 * definitions kept in the ".ESP" settings section. Estudo prepares the input, a Base64 file plus
 * an optional category in the settings, and Monta runs the build over it. Because the settings
 * outlive a single build, the tests also look at what a new build removes from them.
 */
#include "menus/menu_est_pers.h"

#include "common/base64.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>
#include "support/relogio_teste.h"

namespace qv {
namespace {

class MenuEstPersTeste : public ::testing::Test {
 protected:
  void Estudo(const std::string& arquivo, const std::string& definicao, const std::string& categoria = {}) {
    // The file holds the definition in Base64 while the settings receive it decoded, which is why
    // the tests compare LeConfig with the plain text.
    teste::GravaArquivo(pastaLayout + "/" + arquivo, CodificaBase64(definicao));
    if (!categoria.empty()) GravaConfig(kAplicacao, "CategoriaEstPers", arquivo, categoria);
  }
  MenuEstPers Monta() { return MontaMenuEstPersDados(teste::RelogioDaMaquina(), pastaLayout, "1"); }

  // Must stay declared before pastaLayout: members are initialised in this order, and the studies
  // folder is asked for once the temporary folder is in place.
  teste::PastaTemporaria pasta;
  std::string pastaLayout = PastaEstudosPers();
};

TEST_F(MenuEstPersTeste, NoStudyFileLeavesEveryCacheEmpty) {
  // Leftovers of an earlier build, put there so that the empty lists below prove a clearing and
  // not just that nothing was written.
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
  // The extension is matched by case: with ".ESP" the file gets neither a menu item nor a stored
  // definition, hence 4 entries below for 5 files.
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
  // Ids start at 300, go up by 100 per category and by 1 per study inside it: beta is the second
  // study of the third category, 300 + 2 * 100 + 1 = 501. ComandoDoIdBusca undoes the same sum.
  EXPECT_EQ(m.indice, "Zeta|menu Estudos > Estudos Personalizados > Categoria: Tendência|300" + libra +
                          "Eta|menu Estudos > Estudos Personalizados > Categoria: AB|400" + libra +
                          "Alpha|menu Estudos > Estudos Personalizados > Categoria: Pessoais|500" + libra +
                          "beta|menu Estudos > Estudos Personalizados > Categoria: Pessoais|501" + libra);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Alpha"), "Linha1=C");
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "beta"), "Linha1=A");
  EXPECT_EQ(ListaConfig(kAplicacao, ".ESP").size(), 4u);

  // A removed file loses its item, its entry and its definition.
  std::filesystem::remove(pastaLayout + "/beta.esp");
  // The whole menu is built again from the folder, so what is no longer there drops out of all
  // three results.
  const MenuEstPers depois = Monta();
  EXPECT_EQ(depois.categorias[2].estudos, std::vector<std::string>{"Alpha"});
  EXPECT_EQ(depois.indice.find("beta|"), std::string::npos);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "beta"), "");
}

TEST_F(MenuEstPersTeste, AnEighthCategoryIsCachedButNotListed) {
  // Eight categories of one study each, A to H. The menu takes seven, whose ids begin at 300 to
  // 900, so G gets 900 and H has no place in the menu or the index.
  for (char c = 'A'; c <= 'H'; ++c) Estudo(std::string("Est") + c + ".esp", std::string("def") + c, std::string(1, c));
  const MenuEstPers m = Monta();
  ASSERT_EQ(m.categorias.size(), 7u);
  EXPECT_EQ(m.categorias.back().legenda, "Categoria: G");
  EXPECT_NE(m.indice.find("EstG|menu Estudos > Estudos Personalizados > Categoria: G|900"), std::string::npos);
  EXPECT_EQ(m.indice.find("EstH"), std::string::npos);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "EstH"), "defH");
}

// Peak resident memory of the process, which Linux gives in kilobytes. A peak does not go down, so
// the difference between two readings is how far it rose in between.
long PicoMemoriaKb() {
  rusage uso{};
  ::getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

// A 100 MB study file (a study text, then a hole) is listed but never read
// whole: nothing of it reaches the settings store, the process's memory does
// not grow by its size, and the studies beside it are stored as ever.
TEST_F(MenuEstPersTeste, AHugeStudyFileIsNotReadNorStored) {
  Estudo("Pequeno.esp", "@Graf@P@");
  const std::string enorme = pastaLayout + "/Enorme.esp";
  {
    std::FILE* f = std::fopen(enorme.c_str(), "wb");
    ASSERT_TRUE(f);
    const std::string inicio = CodificaBase64("@Graf@P@");
    ASSERT_EQ(std::fwrite(inicio.data(), 1, inicio.size(), f), inicio.size());
    // Stretches the file to 104857600 bytes without writing them; the hole reads as zeros and
    // takes almost no disk. Text still in the stdio buffer goes to the start of the file at fclose
    // and leaves the size as it is.
    ASSERT_EQ(::ftruncate(::fileno(f), 100LL << 20), 0);
    std::fclose(f);
  }
  const long antes = PicoMemoriaKb();
  const MenuEstPers m = Monta();
  // The limit is 32 MB, well under the 100 MB of the file and with room for the ordinary work of a
  // build.
  EXPECT_LT(PicoMemoriaKb() - antes, 32 * 1024);
  ASSERT_EQ(m.categorias.size(), 1u);
  // The item comes from the file name, so the huge study is still listed although its definition
  // is not stored.
  EXPECT_EQ(m.categorias[0].estudos, (std::vector<std::string>{"Enorme", "Pequeno"}));
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Pequeno"), "@Graf@P@");
  const auto guardados = ListaConfig(kAplicacao, ".ESP");
  ASSERT_EQ(guardados.size(), 1u);
  EXPECT_EQ(guardados[0].first, "Pequeno");
}

}  // namespace
}  // namespace qv
