/*
 * Merges marked open operations in a temporary portfolio database and checks the rows that remain,
 * then checks the arithmetic alone. AgrupaMarcadas takes the marked rows of one portfolio, brings
 * them together by asset, and for each group keeps one row with the total quantity and average
 * price while deleting the others. The fixture writes rows with Insere and reads them back as text
 * with Mostra, so quantity, price, adjustment and mark are compared at once. FundeLinhas does its
 * sums without a database, which lets random rows be compared with a separate calculation.
 */
#include "portfolio/agrupamento_carteira.h"

#include <gtest/gtest.h>

#include <random>

#include "banco_carteira_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// Quantity, price and adjustment are texts, as the table keeps them, so a test can also store an
// adjustment with a fraction. Prices have four decimals: "100000" is 10,00.
struct AgrLinha {
  int64_t an;
  int64_t carteira;
  const char* ativo;
  int vendido;
  int fechado;
  int agrup;
  const char* qtde1;
  const char* preco1;
  const char* ajuste;
  const char* corret;
};

class AgrupamentoCarteira : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(teste::CriaBancoCarteiraTeste(pasta_.Arquivo("borcart.mdb")));
    ASSERT_TRUE(b_.Abre(pasta_.Arquivo("borcart.mdb")));
    ASSERT_TRUE(b_.Executa(
        "INSERT INTO tblCorret (Corretora, CorretReal, CorretPerc, Ativo) VALUES ('Ágil', '1550', '0', 1), "
        "('Outra', '990', '0', 1)"));
  }
  // The one quantity goes into both Qtde1 and Qtde2.
  void Insere(const std::vector<AgrLinha>& linhas) {
    for (const auto& l : linhas)
      ASSERT_TRUE(b_.Executa(
          "INSERT INTO tblCart (AN, Carteira, Ativo, Vendido, Fechado, Agrup, Qtde1, Qtde2, Preco1, Ajuste, Corret) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {l.an, l.carteira, l.ativo, l.vendido, l.fechado, l.agrup, l.qtde1, l.qtde1, l.preco1, l.ajuste,
           l.corret}));
  }
  // Gives a row as "Qtde1 Qtde2 Preco1 Ajuste Agrup", or "apagada" when it no longer exists, so
  // one comparison covers deletion too.
  std::string Mostra(int64_t carteira, int64_t an) {
    const Resultado r = b_.Consulta(
        "SELECT Qtde1, Qtde2, Preco1, Ajuste, Agrup FROM tblCart WHERE Carteira = ? AND AN = ?", {carteira, an});
    if (r.Vazio()) return "apagada";
    const qv::Linha& l = r[0];
    return l.Texto("Qtde1") + " " + l.Texto("Qtde2") + " " + l.Texto("Preco1") + " " + l.Texto("Ajuste") + " " +
           l.Texto("Agrup");
  }
  teste::PastaTemporaria pasta_;
  BancoDados b_;
};

TEST_F(AgrupamentoCarteira, ExemploDoPrecoMedioEDaCorretagem) {
  // The broker is written without its accent in one row and in capitals in the other. Both have to
  // find "Ágil", or the fee of the deleted row would be missing from the adjustment.
  Insere({{1, 0, "PETR4", 0, 0, 1, "100", "100000", "0", "agil"},
          {2, 0, "PETR4", 0, 0, 1, "300", "120000", "0", "ÁGIL"},
          {3, 0, "VALE3", 0, 0, 0, "10", "500000", "0", "Outra"}});
  const ResultadoAgrupamento r = AgrupaMarcadas(b_, 0);
  EXPECT_TRUE(r.algumaFundida);
  EXPECT_TRUE(r.ativoRecusado.empty());
  EXPECT_EQ(r.mantidas, std::vector<int64_t>{1});
  // 400 at 11,50; one fixed brokerage of the deleted row: R$ -15,50.
  EXPECT_EQ(Mostra(0, 1), "400 400 115000 -155000 0");
  EXPECT_EQ(Mostra(0, 2), "apagada");
  EXPECT_EQ(Mostra(0, 3), "10 10 500000 0 0");
}

TEST_F(AgrupamentoCarteira, AjusteFracionarioArredondadoParaOPar) {
  // Adjustments an older writer left with a fraction: each one rounded to a
  // whole number with halves to the even neighbour before the sum.
  const struct {
    const char* a1;
    const char* a2;
    const char* ajuste;
  } casos[] = {
      {"-2500.5", "0", "-2500"},
      {"2501.5", "0", "2502"},
      {"-2500.5", "-2500.5", "-5000"},
      {"10.4", "10.6", "21"},
      {"-3", "7", "4"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.a1) + " " + c.a2);
    // The cases use the same AN values again, so each starts from an empty table.
    ASSERT_TRUE(b_.Executa("DELETE FROM tblCart"));
    Insere({{1, 0, "PETR4", 0, 0, 1, "100", "100000", c.a1, ""}, {2, 0, "PETR4", 0, 0, 1, "100", "100000", c.a2, ""}});
    ASSERT_TRUE(AgrupaMarcadas(b_, 0).algumaFundida);
    // The third case shows the order of the steps: each -2500.5 becomes -2500 and the sum is
    // -5000, while adding first would give -5001.
    EXPECT_EQ(Mostra(0, 1), std::string("200 200 100000 ") + c.ajuste + " 0");
  }
}

TEST_F(AgrupamentoCarteira, OQueNaoSeFunde) {
  // No asset has two open marked rows in portfolio 0: PETR4 has its second in portfolio 7, and one
  // of the two VALE3 rows is closed.
  Insere({{1, 0, "PETR4", 0, 0, 1, "100", "100000", "0", "Ágil"},   // alone in its asset
          {2, 0, "VALE3", 0, 1, 1, "100", "100000", "0", "Ágil"},   // closed
          {3, 0, "VALE3", 0, 0, 1, "100", "100000", "0", "Ágil"},
          {1, 7, "PETR4", 0, 0, 1, "100", "100000", "0", "Ágil"}});  // another portfolio
  const ResultadoAgrupamento r = AgrupaMarcadas(b_, 0);
  EXPECT_FALSE(r.algumGrupo);
  EXPECT_FALSE(r.algumaFundida);
  // Where nothing is merged the marks stay at 1; the call does not clear them.
  for (auto [c, an] : {std::pair<int64_t, int64_t>{0, 1}, {0, 2}, {0, 3}, {7, 1}})
    EXPECT_EQ(Mostra(c, an), "100 100 100000 0 1");
}

TEST_F(AgrupamentoCarteira, RecusaParaNoAtivoEGuardaOsAnteriores) {
  // ABEV3 is merged although its second row is in small letters, PETR4 is refused for mixing
  // bought and sold, and VALE3 is never reached. What was merged before the refusal is kept.
  Insere({{1, 0, "ABEV3", 0, 0, 1, "10", "150000", "25", "Outra"},
          {2, 0, "abev3", 0, 0, 1, "30", "170000", "35", "Outra"},
          {3, 0, "PETR4", 0, 0, 1, "100", "100000", "0", "Ágil"},
          {4, 0, "PETR4", 1, 0, 1, "100", "100000", "0", "Ágil"},
          {5, 0, "VALE3", 0, 0, 1, "5", "100000", "0", "Ágil"},
          {6, 0, "VALE3", 0, 0, 1, "5", "100000", "0", "Ágil"}});
  const ResultadoAgrupamento r = AgrupaMarcadas(b_, 0);
  EXPECT_TRUE(r.algumaFundida);
  EXPECT_EQ(r.ativoRecusado, "PETR4");
  EXPECT_EQ(MensagemRecusaAgrupamento(r.ativoRecusado),
            "Não é possível unificar operações distintas (PETR4 comprado e vendido).");
  // 25 + 35 less one fee of 9,90 (990 hundredths, 99000 at the price scale); 10 x 15 + 30 x 17 over 40 = 16,50.
  EXPECT_EQ(Mostra(0, 1), "40 40 165000 -98940 0");
  EXPECT_EQ(Mostra(0, 2), "apagada");
  EXPECT_EQ(Mostra(0, 3), "100 100 100000 0 1");
  EXPECT_EQ(Mostra(0, 4), "100 100 100000 0 1");
  EXPECT_EQ(Mostra(0, 5), "5 5 100000 0 1");  // after the refused asset: untouched
}

TEST_F(AgrupamentoCarteira, MarcasDeTodasAsCarteiras) {
  Insere({{1, 0, "PETR4", 0, 0, 1, "1", "1", "0", ""}, {1, 3, "PETR4", 0, 0, 1, "1", "1", "0", ""}});
  // Clearing takes no portfolio and covers all of them, while marking names the portfolio and the
  // AN: the row with the same AN in portfolio 0 stays unmarked.
  ASSERT_TRUE(LimpaMarcasAgrupamento(b_));
  EXPECT_EQ(b_.ConsultaValor("SELECT count(*) FROM tblCart WHERE Agrup = 1").Inteiro(), 0);
  ASSERT_TRUE(MarcaAgrupamento(b_, 3, 1, true));
  EXPECT_EQ(Mostra(3, 1), "1 1 1 0 1");
  EXPECT_EQ(Mostra(0, 1), "1 1 1 0 0");
}

TEST(FundeLinhas, ConfereComContaIndependente) {
  // Adjustments that end in a half go to the even neighbour.
  const auto f = FundeLinhas({{1, false, 10, 100, 2.5, 0}, {2, false, 10, 101, 3.5, 0}});
  // 2.5 goes to 2 and 3.5 to 4, which makes 6; halves away from zero would give 7.
  EXPECT_EQ(f.ajuste, 6);
  EXPECT_EQ(f.preco, 101);  // 100,5 rounded once, the half away from zero
  // 5 and -5 add up to zero, and no average price can be divided out of that.
  EXPECT_EQ(FundeLinhas({{1, true, 5, 1, 0.0, 0}, {2, true, -5, 1, 0.0, 0}}).fim, FimFusao::QuantidadeZero);

  // The seed is fixed, so each run goes through the same 500 rounds.
  std::mt19937 g(33106);
  for (int rodada = 0; rodada < 500; ++rodada) {
    std::vector<LinhaAgrupamento> linhas;
    const int n = 2 + static_cast<int>(g() % 5);
    for (int i = 0; i < n; ++i) {
      LinhaAgrupamento l;
      l.an = i + 1;
      l.qtde1 = 1 + static_cast<int64_t>(g() % 100000);
      l.preco1 = static_cast<int64_t>(g() % 100000000);
      // The random adjustments are whole numbers, so rounding plays no part in the sum compared
      // below.
      l.ajuste = static_cast<double>(static_cast<int64_t>(g() % 2000000) - 1000000);
      l.taxaFixa = static_cast<int64_t>(g() % 3) * 155000;
      linhas.push_back(l);
    }
    int64_t q = 0, ajustes = 0, taxas = 0;
    long double pq = 0;
    for (const auto& l : linhas) {
      q += *l.qtde1;
      pq += static_cast<long double>(*l.preco1) * *l.qtde1;
      ajustes += static_cast<int64_t>(*l.ajuste);
      taxas += l.taxaFixa;
    }
    const FusaoAgrupamento f = FundeLinhas(linhas);
    ASSERT_EQ(f.fim, FimFusao::Fundida);
    EXPECT_EQ(f.qtde, q);
    // A price rounded once lies at most half a unit from the exact average.
    EXPECT_LE(std::abs(static_cast<long double>(f.preco) - pq / q), 0.5L);
    // The first row is the one kept, so its fee is not taken off; the fees of the deleted rows
    // are.
    EXPECT_EQ(f.ajuste, ajustes - (taxas - linhas[0].taxaFixa));
    EXPECT_EQ(f.apagadas.size(), linhas.size() - 1);
  }
}

}  // namespace
}  // namespace qv
