/*
 * Checks the portfolio settings: brokers, deposits and withdrawals, and the row of fee and tax
 * options. Text typed with a decimal comma is stored as a scaled whole number: times 100 for money
 * and percentages, times 10000 for the emolument fees, unscaled for the exemption limit. Ties
 * round in two ways: saving all option boxes together goes to the even digit, while the broker
 * fields and the single-box save go away from zero. The last test checks the even rule of
 * LeEscalado against plain integer arithmetic.
 */
#include "portfolio/configuracao_carteira.h"

#include <gtest/gtest.h>

#include <random>

#include "banco_carteira_teste.h"
#include "portfolio/dinheiro_carteira.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class ConfiguracaoCarteira : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(teste::CriaBancoCarteiraTeste(pasta_.Arquivo("borcart.mdb")));
    ASSERT_TRUE(b_.Abre(pasta_.Arquivo("borcart.mdb")));
  }
  // Gives the row count, then the columns in kColunasOpcoes order. An empty column still adds its
  // space, so two empty ones between values show as three spaces in a row.
  std::string Opcoes() {
    const Resultado r = b_.Consulta("SELECT * FROM tblOpcoes");
    std::string s = std::to_string(r.Tamanho()) + ":";
    for (const auto& l : r)
      for (const char* c : kColunasOpcoes) s += " " + l.Texto(c);
    return s;
  }
  teste::PastaTemporaria pasta_;
  BancoDados b_;
};

TEST_F(ConfiguracaoCarteira, Corretoras) {
  struct Caso {
    const char* real;
    const char* perc;
    int64_t guardadoReal, guardadoPerc;
  };
  // Text that is not a number, or is empty, is stored as 0. Ties go away from zero on both sides:
  // 0,125 becomes 13 and -0,125 becomes -13.
  const Caso casos[] = {{"15,5", "0,5", 1550, 50}, {"0,125", "abc", 13, 0}, {"1.234,565", "", 123457, 0},
                        {"-0,125", "0,005", -13, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.real);
    ASSERT_TRUE(SalvaCorretora(b_, "Ágil Corretora", c.real, c.perc));
    const auto v = LeCorretorasCadastradas(b_);
    ASSERT_EQ(v.size(), 1u);  // the same broker, updated
    EXPECT_EQ(v[0].nome, "Ágil Corretora");
    EXPECT_EQ(v[0].real, c.guardadoReal);
    EXPECT_EQ(v[0].perc, c.guardadoPerc);
    EXPECT_TRUE(v[0].ativa);
    // Switched off so that the next save, in the loop or just after it, has to switch the broker
    // on again.
    ASSERT_TRUE(b_.Executa("UPDATE tblCorret SET Ativo = 0"));
  }
  ASSERT_TRUE(SalvaCorretora(b_, "AGIL CORRETORA", "1", "1"));  // case and accents aside: the same name
  ASSERT_TRUE(SalvaCorretora(b_, "Banco", "2", "0"));
  const auto v = LeCorretorasCadastradas(b_);
  ASSERT_EQ(v.size(), 2u);
  // The first spelling is kept; only the values and the active mark are updated.
  EXPECT_EQ(v[0].nome, "Ágil Corretora");
  EXPECT_EQ(v[0].real, 100);
  EXPECT_TRUE(v[0].ativa);
  EXPECT_EQ(v[1].nome, "Banco");
}

TEST_F(ConfiguracaoCarteira, AplicacoesEResgates) {
  // An entry is identified by portfolio, day and kind, so a deposit and a withdrawal can share a
  // day. The last argument allows replacing an existing entry.
  EXPECT_EQ(GravaLancamento(b_, 1, "20230105", true, "1.500,50", false), FimLancamento::Gravado);
  EXPECT_EQ(GravaLancamento(b_, 1, "20230105", false, "200", false), FimLancamento::Gravado);
  EXPECT_EQ(GravaLancamento(b_, 1, "20230105", true, "999", false), FimLancamento::JaExiste);
  EXPECT_EQ(GravaLancamento(b_, 1, "20230210", true, "dez", false), FimLancamento::ValorInvalido);
  EXPECT_EQ(GravaLancamento(b_, 2, "20230105", true, "7", false), FimLancamento::Gravado);
  std::vector<LancamentoCadastrado> a, r;
  ASSERT_TRUE(LeLancamentos(b_, 1, true, a));
  ASSERT_TRUE(LeLancamentos(b_, 1, false, r));
  ASSERT_EQ(a.size(), 1u);
  // Still the first amount: the refused 999 did not overwrite it.
  EXPECT_EQ(a[0].valor, 150050);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].valor, 20000);
  EXPECT_EQ(GravaLancamento(b_, 1, "20230105", true, "999", true), FimLancamento::Gravado);
  // Permission to replace does not require an existing entry; a new day is simply added.
  EXPECT_EQ(GravaLancamento(b_, 1, "20230301", true, "1", true), FimLancamento::Gravado);
  ASSERT_TRUE(LeLancamentos(b_, 1, true, a));
  // The vector already held one entry, so LeLancamentos must start it afresh; appending would give
  // 3.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].data, "20230301");  // newest first
  EXPECT_EQ(a[1].valor, 99900);
  ASSERT_TRUE(RemoveLancamento(b_, 1, "20230105", true));
  ASSERT_TRUE(LeLancamentos(b_, 1, true, a));
  EXPECT_EQ(a.size(), 1u);
  ASSERT_TRUE(LeLancamentos(b_, 1, false, r));
  EXPECT_EQ(r.size(), 1u);  // the withdrawal of that day stays
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblAplic WHERE Carteira = 2").Inteiro(), 1);
}

TEST_F(ConfiguracaoCarteira, OpcoesComMetadeParaPar) {
  EXPECT_FALSE(CarregaOpcoesCarteira(b_));
  // No row yet: the save makes it with every numeric box.
  ASSERT_TRUE(SalvaOpcoesCarteira(b_, {"0,025", "0,0345", "x", "", "20,125", "20,135", "20.000"}));
  // 20,125 lies halfway between 2012 and 2013 and goes to the even 2012; 20,135 goes to 2014. The
  // boxes "x" and "" leave their columns empty.
  EXPECT_EQ(Opcoes(), "1: 250 345   2012 2014 20000");
  // The option fees without a number take their defaults, stored.
  const auto t = CarregaOpcoesCarteira(b_);
  ASSERT_TRUE(t);
  // Loading also writes: the defaults 450 and 1350 are now in the row itself.
  EXPECT_EQ(Opcoes(), "1: 250 345 450 1350 2012 2014 20000");
  EXPECT_EQ(TextoOpcao(3, t->TaxaEmolNopc), "0,1350");
  EXPECT_EQ(TextoOpcao(4, t->AliquotaIRDT), "20,12");
  EXPECT_EQ(TextoOpcao(6, t->LimiteIsencaoIR), "20.000");
  // A box that is not a number leaves its column; every row follows.
  ASSERT_TRUE(b_.Executa("INSERT INTO tblOpcoes (EmolDT) VALUES ('1')"));
  ASSERT_TRUE(SalvaOpcoesCarteira(b_, {"abc", "0,0345", "0,045", "0,135", "20,125", "15", "20000"}));
  // "abc" leaves EmolDT at 250 in the first row and at 1 in the second, while the other six
  // columns become equal in both.
  EXPECT_EQ(Opcoes(), "2: 250 345 450 1350 2012 1500 20000 1 345 450 1350 2012 1500 20000");
}

TEST_F(ConfiguracaoCarteira, StatusZerarEOpcaoDeUmaCaixa) {
  ASSERT_TRUE(b_.Executa("INSERT INTO tblCorret VALUES ('Ágil', '1', '0', 1), ('Banco', '1', '0', 0), ('Cia', '1', '0', 1)"));
  ASSERT_TRUE(b_.Executa("INSERT INTO tblCart (AN, Carteira, Corret, Fechado) VALUES (1, 3, 'AGIL', 0), "
                         "(2, 3, 'Cia', 1)"));
  // The row names the broker as "AGIL", so the search for open operations must ignore accents and
  // case as well.
  EXPECT_EQ(AlteraStatusCorretora(b_, "ágil", true), FimStatus::EmUso);  // an open row of another portfolio
  EXPECT_EQ(AlteraStatusCorretora(b_, "Cia", true), FimStatus::Feito);   // only a closed row names it
  EXPECT_EQ(AlteraStatusCorretora(b_, "Banco", false), FimStatus::Feito);
  ASSERT_TRUE(b_.Executa("DELETE FROM tblCart WHERE AN = 1"));
  ASSERT_TRUE(b_.Executa("UPDATE tblCorret SET Ativo = 0 WHERE Corretora = 'Banco'"));
  // The open operation was deleted and "Banco" made inactive first; otherwise this would answer
  // EmUso, or find another active broker.
  EXPECT_EQ(AlteraStatusCorretora(b_, "Ágil", true), FimStatus::UnicaAtiva);
  std::string lista;
  for (const auto& c : LeCorretorasCadastradas(b_)) lista += c.nome + (c.ativa ? "+ " : "- ");
  // "Cia", accepted above with true, is gone from the list, while "Banco", merely marked inactive,
  // is still in it.
  EXPECT_EQ(lista, "Ágil+ Banco- ");

  ASSERT_TRUE(b_.Executa("INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (3, '20230101', '1', 1), "
                         "(4, '20230101', '1', 1)"));
  ASSERT_TRUE(ZeraCarteira(b_, 3));
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), 0);
  // Only the entry of portfolio 4 remains; the closed operation of portfolio 3 went along with its
  // deposit.
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblAplic").Inteiro(), 1);

  // Without a row nothing is stored; the box still shows the number.
  auto g = GravaOpcaoCarteira(b_, 2, "0,045");
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->gravada);
  EXPECT_EQ(g->texto, "0,0450");
  EXPECT_EQ(g->valor, 450);
  ASSERT_TRUE(b_.Executa("INSERT INTO tblOpcoes (EmolDT) VALUES ('1')"));
  struct Caso {
    int indice;
    const char* texto;
    const char* mostrado;
    const char* guardado;
  };
  // Ties go away from zero here: 0,00005 becomes 1 and 12,345 becomes 1235, where rounding to even
  // would give 0 and 1234.
  const Caso casos[] = {{4, "15", "15,00", "1500"}, {6, "20000", "20.000", "20000"}, {0, "0,00005", "0,0001", "1"},
                        {5, "12,345", "12,35", "1235"}};
  for (const auto& c : casos) {
    g = GravaOpcaoCarteira(b_, c.indice, c.texto);
    ASSERT_TRUE(g) << c.texto;
    EXPECT_TRUE(g->gravada);
    EXPECT_EQ(g->texto, c.mostrado);
    // A column name cannot be a bound parameter, so it is joined into the query from the fixed
    // list.
    EXPECT_EQ(b_.ConsultaValor(std::string("SELECT ") + kColunasOpcoes[static_cast<size_t>(c.indice)] +
                               " FROM tblOpcoes").Texto(),
              c.guardado);
  }
  EXPECT_FALSE(GravaOpcaoCarteira(b_, 4, "quinze"));
}

TEST(LeEscaladoMetadeParaPar, ConfereComContaInteira) {
  // A fixed seed yields the same 2000 numbers on every run, so a failure can be repeated.
  std::mt19937 g(33105);
  for (int i = 0; i < 2000; ++i) {
    const int64_t milesimos = static_cast<int64_t>(g() % 10000000) - 5000000;  // three decimals
    const int64_t a = milesimos < 0 ? -milesimos : milesimos;
    char texto[40];
    // The sign is written separately because -500 / 1000 is 0 in whole numbers, which would turn
    // -0,500 into 0,500.
    std::snprintf(texto, sizeof texto, "%s%lld,%03lld", milesimos < 0 ? "-" : "", static_cast<long long>(a / 1000),
                  static_cast<long long>(a % 1000));
    // Times 100 from thousandths: tenths of the result, the last digit decides.
    int64_t q = a / 10, resto = a % 10;
    // Worked on the absolute value: 20125 gives q = 2012 and resto = 5, and the even q stays;
    // 20135 gives q = 2013, which is odd and rises to 2014. Whole numbers keep ties exact, which
    // binary fractions could not.
    if (resto > 5 || (resto == 5 && q % 2 == 1)) ++q;
    const int64_t esperado = milesimos < 0 ? -q : q;
    EXPECT_EQ(LeEscalado(texto, 100, true), esperado) << texto;
  }
}

}  // namespace
}  // namespace qv
