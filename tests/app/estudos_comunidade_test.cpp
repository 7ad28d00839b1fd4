// The community's custom studies: the items of a page and the first that
// cannot be split, the writer's round trip, the excluded category, the
// user's own studies never replaced, names that would lead out of the
// studies' folder and texts that are no study written nowhere, and a failed
// page leaving its section as it was.
#include "app/estudos_comunidade.h"

#include "common/arquivo_texto.h"
#include "customstudy/editor/definicao_estudo.h"
#include "customstudy/editor/estudos_comunidade_guardados.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

using I = ItemComunidade;
using teste::LeArquivo;

// An item is written as name<category>text: and reading stops at the first one that cannot be
// split, keeping those before it. Trailing text with no marks is ignored, while marks in the wrong
// order are an error.
TEST(EstudosComunidade, ItensDaPagina) {
  struct Caso {
    std::string texto;
    std::vector<I> itens;
    std::optional<size_t> erro;
  };
  for (const Caso& c : {
           Caso{"Alfa<Tendência>QUJD:Beta<Zozav Ezaviz>REVG:", {{"Alfa", "Tendência", "QUJD"}, {"Beta", "Zozav Ezaviz", "REVG"}}, {}},
           Caso{"Alfa<T>A:resto sem fim", {{"Alfa", "T", "A"}}, {}},
           Caso{"Alfa<T>A:Beta<T>B", {{"Alfa", "T", "A"}}, 9},  // the last item lacks its ":"
           Caso{"Alfa>T<A:", {}, 0},
           Caso{"", {}, {}},
       }) {
    // The error is the position where the bad item begins. In "Alfa<T>A:Beta<T>B" the first item
    // takes positions 0 to 8, so the error is 9.
    const LeituraComunidade l = LeItensComunidade(c.texto);
    EXPECT_EQ(l.itens, c.itens) << c.texto;
    EXPECT_EQ(l.erro, c.erro) << c.texto;
  }
  // An item with an empty category and text must survive the round trip as well.
  const std::vector<I> itens = {{"Alfa", "Tendência", "QUJD"}, {"B eta", "", ""}, {"Gama", "Osciladores", "x"}};
  EXPECT_EQ(LeItensComunidade(EscreveItensComunidade(itens)).itens, itens);
  // A longer category that begins with the excluded name is excluded too, and the comparison heeds
  // upper and lower case.
  EXPECT_TRUE(CategoriaExcluida("Zozav Ezaviz Zuz"));
  EXPECT_FALSE(CategoriaExcluida("zozav ezaviz"));
}

class Comunidade : public ::testing::Test {
 protected:
  // Different formulas give different file contents, which lets the test tell whose study ended up
  // in a file.
  std::string Estudo(const std::string& formula) {
    DefinicaoEstudo d;
    d.Linha[0] = formula;
    return ConteudoArquivoEsp(d);
  }
  std::string Arquivo(const std::string& nome) { return CaminhoPrograma("Arquivos/Layout/" + nome + ".esp"); }
  teste::PastaTemporaria pasta;
  EstudosComunidadeNoDisco disco;
};

TEST_F(Comunidade, GuardaOsEstudosDaComunidadeENuncaOsDoUsuario) {
  std::filesystem::create_directories(CaminhoPrograma("Arquivos/Layout"));
  const std::string alfa = Estudo("C"), beta = Estudo("H"), meu = Estudo("L"), novo = Estudo("O");
  // "Meu" is the user's (no category); "Antigo" came with an earlier access.
  GravaArquivoBytes(Arquivo("Meu"), meu);
  GravaArquivoBytes(Arquivo("Antigo"), alfa);
  GravaConfig(kAplicacao, "CategoriaEstPers", "Antigo.esp", "Velha");
  // Stands for a code of an earlier access. It is missing from the new page, so it has to
  // disappear when the section is written anew.
  GravaConfig(kAplicacao, "EstPersFlag", "Velho", "11");
  const std::string pagina = EscreveItensComunidade({{"Alfa", "Tendência", alfa},
                                                     {"Beta", "Zozav Ezaviz", beta},
                                                     {"Meu", "Tendência", novo},
                                                     {"Antigo", "Osciladores", novo},
                                                     {"../../evil", "T", alfa},
                                                     {"a/b", "T", alfa},
                                                     {"Lixo", "T", "isto não é um estudo"}});
  // Beta is in the excluded category on both pages, so neither its file nor its code "11" may be
  // kept.
  GuardaComunidade(disco, pagina, EscreveItensComunidade({{"Alfa", "T", "10"}, {"Beta", "Zozav Ezaviz", "11"}}));
  EXPECT_EQ(LeArquivo(Arquivo("Alfa")), alfa);
  EXPECT_FALSE(std::filesystem::exists(Arquivo("Beta")));
  EXPECT_EQ(LeArquivo(Arquivo("Meu")), meu) << "the user's study stays";
  EXPECT_EQ(LeArquivo(Arquivo("Antigo")), novo) << "a community study of an earlier access is replaced";
  EXPECT_FALSE(std::filesystem::exists(Arquivo("Lixo")));
  // From Arquivos/Layout, the name "../../evil" leads two folders up, which is the program folder
  // itself.
  EXPECT_FALSE(std::filesystem::exists(CaminhoPrograma("evil.esp")));
  EXPECT_FALSE(std::filesystem::exists(CaminhoPrograma("Arquivos/Layout/a")));
  // The whole section is compared: "Meu" must not gain a category, because that entry would mark
  // it as a community study and let the next access replace it.
  EXPECT_EQ(ListaConfig(kAplicacao, "CategoriaEstPers"),
            (std::vector<std::pair<std::string, std::string>>{{"Alfa.esp", "Tendência"}, {"Antigo.esp", "Osciladores"}}));
  EXPECT_EQ(ListaConfig(kAplicacao, "EstPersFlag"), (std::vector<std::pair<std::string, std::string>>{{"Alfa", "10"}}));
}

TEST_F(Comunidade, PaginaQueFalhouDeixaSuaSecao) {
  GravaConfig(kAplicacao, "CategoriaEstPers", "Antigo.esp", "Velha");
  GravaConfig(kAplicacao, "EstPersFlag", "Antigo", "10");
  // No value means that the page failed, while an empty text is a page that arrived with no items.
  // Only the second may clear a section, and each page decides for its own.
  GuardaComunidade(disco, std::nullopt, std::nullopt);
  EXPECT_EQ(LeConfig(kAplicacao, "CategoriaEstPers", "Antigo.esp"), "Velha");
  EXPECT_EQ(LeConfig(kAplicacao, "EstPersFlag", "Antigo"), "10");
  // An empty page that came whole empties its section.
  GuardaComunidade(disco, std::string(), std::nullopt);
  EXPECT_EQ(LeConfig(kAplicacao, "CategoriaEstPers", "Antigo.esp"), "");
  EXPECT_EQ(LeConfig(kAplicacao, "EstPersFlag", "Antigo"), "10");
}

}  // namespace
}  // namespace qv
