/*
 * Checks creating, renaming and deleting portfolios against a real database that starts with only
 * portfolio 0, "Padrão". The calls report their outcome as a FimCadastro, and the tests then read
 * the tables back to see what was really stored. Codes depend on what earlier calls in the same
 * test left behind, so the order of the steps matters.
 */
#include "portfolio/cadastro_carteiras.h"

#include <gtest/gtest.h>

#include "banco_carteira_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class CadastroCarteiras : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(teste::CriaBancoCarteiraTeste(pasta_.Arquivo("borcart.mdb")));
    ASSERT_TRUE(b_.Abre(pasta_.Arquivo("borcart.mdb")));
  }
  // Joins code and name in the order LeCarteiras returns them, with a space after each, so one
  // comparison checks codes, names and sorting.
  std::string Nomes() {
    std::string s;
    for (const auto& c : LeCarteiras(b_)) s += std::to_string(c.codigo) + ":" + c.nome + " ";
    return s;
  }
  teste::PastaTemporaria pasta_;
  BancoDados b_;
};

TEST_F(CadastroCarteiras, CriaComOProximoCodigoEOrdemAlfabetica) {
  auto r = CriaCarteira(b_, "zeta");
  EXPECT_EQ(r.fim, FimCadastro::Feito);
  EXPECT_EQ(r.codigo, 1);  // after the default portfolio 0
  ASSERT_TRUE(b_.Executa("INSERT INTO tblCarteira VALUES (5, 'Ética')"));
  r = CriaCarteira(b_, "Alfa");
  // One above the highest code, 5; the gap from 2 to 4 is not filled.
  EXPECT_EQ(r.codigo, 6);
  // Accents and case are ignored in sorting: by raw bytes "Ética" would come after "zeta".
  EXPECT_EQ(Nomes(), "6:Alfa 5:Ética 0:Padrão 1:zeta ");
  ASSERT_TRUE(b_.Executa("DELETE FROM tblCarteira"));
  // With no portfolio left, numbering starts at 1, not at 0.
  EXPECT_EQ(CriaCarteira(b_, "Nova").codigo, 1);
}

TEST_F(CadastroCarteiras, NomesIguaisSemCaixaNemAcento) {
  struct Caso {
    const char* nome;
    FimCadastro criar;
  };
  // The cases share one database: "Padrões" takes code 1 and the name with quotes takes code 2,
  // which the query after the loop relies on.
  const Caso casos[] = {{"padrão", FimCadastro::NomeEmUso},
                        {"PADRAO", FimCadastro::NomeEmUso},
                        {" Padrao ", FimCadastro::NomeEmUso},
                        {"Padrões", FimCadastro::Feito},
                        {"O'Brien \"x\"", FimCadastro::Feito},
                        {"ção ção ção ção ção ção ção ção ção ção ção ção ççç", FimCadastro::NomeLongo}};
  for (const auto& c : casos) EXPECT_EQ(CriaCarteira(b_, c.nome).fim, c.criar) << c.nome;
  EXPECT_EQ(b_.ConsultaValor("SELECT Carteira FROM tblCarteira WHERE Codigo = 2").Texto(), "O'Brien \"x\"");
  // Renaming to its own name is refused too.
  EXPECT_EQ(RenomeiaCarteira(b_, 0, "Padrão").fim, FimCadastro::NomeEmUso);
  EXPECT_EQ(RenomeiaCarteira(b_, 0, "Principal").fim, FimCadastro::Feito);
  // An unknown code is a failure and must not create a portfolio, as the listing below confirms.
  EXPECT_EQ(RenomeiaCarteira(b_, 99, "Outra").fim, FimCadastro::Falhou);
  EXPECT_EQ(Nomes(), "2:O'Brien \"x\" 1:Padrões 0:Principal ");
  EXPECT_EQ(MensagemNomeEmUso("Padrão", true),
            "Não é possível adicionar uma Carteira de nome \"Padrão\".\r\nJá existe outra Carteira com este nome "
            "cadastrada.");
}

TEST_F(CadastroCarteiras, ExclusaoRecusadaOuComSeusLancamentos) {
  EXPECT_EQ(PodeExcluirCarteira(b_, 0), FimCadastro::UnicaCarteira);
  // Deleting repeats the check by itself, so it refuses even if PodeExcluirCarteira was not asked
  // first.
  EXPECT_EQ(ExcluiCarteira(b_, 0).fim, FimCadastro::UnicaCarteira);
  const int64_t nova = CriaCarteira(b_, "Nova").codigo;
  ASSERT_TRUE(b_.Executa("INSERT INTO tblCart (AN, Carteira, Fechado) VALUES (1, ?, 1)", {nova}));
  EXPECT_EQ(PodeExcluirCarteira(b_, nova), FimCadastro::ComOperacoes);  // a closed one counts too
  ASSERT_TRUE(b_.Executa("DELETE FROM tblCart"));
  ASSERT_TRUE(b_.Executa("INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (?, '20230101', '100', 1), "
                         "(0, '20230101', '100', 1)",
                         {nova}));
  EXPECT_EQ(ExcluiCarteira(b_, nova).fim, FimCadastro::Feito);
  EXPECT_EQ(Nomes(), "0:Padrão ");
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblAplic").Inteiro(), 1);  // the other portfolio's stays
  // A new portfolio takes the freed code and finds nothing of the old one.
  EXPECT_EQ(CriaCarteira(b_, "De novo").codigo, nova);
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblAplic WHERE Carteira = ?", {nova}).Inteiro(), 0);
}

}  // namespace
}  // namespace qv
