// The symbol finder's kinds and search over a small symbol table.
#include "market/localiza_ativos.h"

#include "platform/banco_dados.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LocalizaAtivos, TiposDasDescricoes) {
  const std::vector<EntradaTipo> t =
      TiposLocalizador({"PETROBRAS PN (LOTE PADRAO)", "VALE ON (LEINAO)", "ABC(X)", "IBOV (INDICE)",
                        "ITAU PN (LOTE PADRAO)", "SEM MARCA"},
                       "IBOVESPA@IBRX BRASIL@");
  std::vector<std::string> textos;
  // A star marks the index entries, so one comparison checks text, order and index flag together.
  for (const auto& e : t) textos.push_back(e.texto + (e.indice ? "*" : ""));
  EXPECT_EQ(textos, (std::vector<std::string>{"Todos", "IBOVESPA*", "IBRX BRASIL*", "Ações", "Leilao", "Bc X",
                                              "Indice"}));
  EXPECT_EQ(FiltroDoTipo({"Todos", false}), "");
  EXPECT_EQ(FiltroDoTipo({"Pessoal", false}), "Pessoal");
  // The "8" in front tells the search that the rest is an index name and not text to look for in
  // the descriptions.
  EXPECT_EQ(FiltroDoTipo({"IBOVESPA", true}), "8IBOVESPA");
  EXPECT_EQ(FiltroDoTipo({"Ações", false}), "(LOTE PADRAO)");
  EXPECT_EQ(FiltroDoTipo({"Leilao", false}), "(LEILAO)");
}

class BuscaAtivosTeste : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(banco_.Abre(pasta_.Arquivo("b.mdb"), true));
    ASSERT_TRUE(banco_.Executa("CREATE TABLE tblPapel (Papel TEXT, Descricao TEXT, Cotacao TEXT)"));
    // X_1 holds "_" in its code and "%" in its description, so the wildcard searches below have
    // exactly one row to find.
    const char* linhas[][3] = {{"PETR4", "PETROBRAS PN (LOTE PADRAO)", "1"},
                               {"PETR3", "PETROBRAS ON (LOTE PADRAO)", "1"},
                               {"VALE3", "VALE ON (LEINAO)", "1"},
                               {"IBOV", "IBOVESPA (INDICE)", "1"},
                               {"X_1", "CEM%POR CENTO (LOTE PADRAO)", "1000"}};
    for (const auto& l : linhas)
      ASSERT_TRUE(banco_.Executa("INSERT INTO tblPapel VALUES (?, ?, ?)", {l[0], l[1], l[2]}));
    // The null description is written as an SQL literal, since the loop above binds plain C
    // strings.
    ASSERT_TRUE(banco_.Executa("INSERT INTO tblPapel VALUES ('NULO', NULL, '1')"));
  }
  // Joins the codes found in the order returned, each followed by a space, so a comparison checks
  // order as well as content. The inner check on success means that "" stands for no rows and not
  // for a failed query.
  std::string Busca(const std::string& codigo, const std::string& descricao, const std::string& filtro,
                    const std::string& membros = {}) {
    std::vector<AtivoEncontrado> a;
    EXPECT_TRUE(BuscaAtivos(banco_, codigo, descricao, filtro, membros, a));
    std::string s;
    for (const auto& x : a) s += x.papel + " ";
    return s;
  }
  teste::PastaTemporaria pasta_;
  BancoDados banco_;
};

TEST_F(BuscaAtivosTeste, CodigoDescricaoTipoEIndice) {
  EXPECT_EQ(Busca("", "", ""), "PETR4 PETR3 VALE3 IBOV X_1 ");  // a null description is not listed
  // Each word typed must occur in the description, whatever its case: PETR3 matches "petro" but
  // has no "PN".
  EXPECT_EQ(Busca("", "petro pn", ""), "PETR4 ");
  EXPECT_EQ(Busca("", "petro pn", "(LOTE PADRAO)"), "PETR4 ");
  EXPECT_EQ(Busca("", "", "(LEILAO)"), "");
  EXPECT_EQ(Busca("etr", "", ""), "PETR4 PETR3 ");
  // "%" and "_" typed are themselves, not wildcards.
  EXPECT_EQ(Busca("_", "", ""), "X_1 ");
  EXPECT_EQ(Busca("", "%", ""), "X_1 ");
  // As a wildcard "R_" would match the "R4" of PETR4; taken literally it matches nothing.
  EXPECT_EQ(Busca("R_", "", ""), "");
  // An index: its members that hold the code; none, no query.
  EXPECT_EQ(Busca("petr", "", "8IBOVESPA", "VALE3@PETR4@IBOV@"), "PETR4 ");
  // Index members come back in the table's order, PETR4 first, and not in the order of the member
  // list.
  EXPECT_EQ(Busca("", "", "8IBOVESPA", "VALE3@PETR4@"), "PETR4 VALE3 ");
  EXPECT_EQ(Busca("ZZZ", "", "8IBOVESPA", "VALE3@PETR4@"), "");
  EXPECT_EQ(Busca("", "", "8SEM", ""), "");
  EXPECT_EQ(Busca("", "vale", "8IBOVESPA", "VALE3@PETR4@"), "VALE3 ");
}

TEST_F(BuscaAtivosTeste, ConsultaQueFalhaDizQueFalhou) {
  ASSERT_TRUE(banco_.Executa("DROP TABLE tblPapel"));
  std::vector<AtivoEncontrado> a;
  // False separates a query that failed from one that ran and found nothing, which also leaves the
  // list empty.
  EXPECT_FALSE(BuscaAtivos(banco_, "", "", "", {}, a));
}

}  // namespace
}  // namespace qv
