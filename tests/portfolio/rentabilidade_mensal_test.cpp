/*
 * Checks how operation results are spread over calendar months, how they are set against the money
 * applied, and how they are shown as text. Dates travel as yyyymmdd text and months as yyyymm, so
 * comparing the text compares the dates. Small tables fix the rules by example, and a seeded run
 * compares CalculaRentabilidadeMensal with RentResultadosPorMes and RentSaldoAte, which work the
 * same figures out per operation and per month. The gains by month of sale are tested apart, since
 * they put a whole result in the exit month. The last test goes from database rows through
 * LeDadosRentabilidade to the final texts.
 */
#include "portfolio/rentabilidade_mensal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>

#include "banco_carteira_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// An empty d2 stands for an operation with no exit. The result is a plain double, so a row lacking
// one has to be written out in braces, as the bad-data test does.
OperacaoRentabilidade RentOp(const std::string& d1, const std::string& d2, double r, bool fechado = true) {
  return {d1, d2, r, fechado};
}

// Turns the text into a day count, so that subtracting two dates is right across month and year
// ends. It needs eight digits and does not reject impossible days such as 20230231; its callers
// here pass generated dates.
sys_days RentDia(const std::string& amd) {
  return sys_days(year_month_day(year(std::stoi(amd.substr(0, 4))), month(std::stoi(amd.substr(4, 2))),
                                 day(std::stoi(amd.substr(6, 2)))));
}

// The table written from the rules directly: each operation walks its own
// months from entry to exit, and each month takes its share by which end of
// the operation falls in it.
std::map<int, double> RentResultadosPorMes(const DadosRentabilidade& d) {
  std::map<int, double> r;
  for (const auto& o : d.operacoes) {
    // Without a full exit date there is no length to divide by, so the row adds nothing, whatever
    // its closed flag says.
    if (o.data2.size() != 8) continue;
    // Both ends count, so an operation opened and closed on one day lasts 1 day and the division
    // below is never by zero.
    const double dias = static_cast<double>((RentDia(o.data2) - RentDia(o.data1)).count() + 1);
    int ano = std::stoi(o.data1.substr(0, 4)), mes = std::stoi(o.data1.substr(4, 2));
    const int fim = std::stoi(o.data2.substr(0, 6));
    // December steps to January of the next year; adding 1 to the yyyymm number would give month
    // 13.
    for (; ano * 100 + mes <= fim; mes == 12 ? (mes = 1, ++ano) : ++mes) {
      const int chave = ano * 100 + mes;
      const bool entrou = chave == std::stoi(o.data1.substr(0, 6)), saiu = chave == fim;
      // A month crossed from end to end counts 30 days whatever its real length, February
      // included.
      double conta = 30;
      // Has to come before the two tests below: within a single month the count equals the length,
      // so the whole result lands there. With an entry on the 31st and an exit in a later month,
      // the entry month gets 31 - 31 = 0.
      if (entrou && saiu) conta = dias;
      else if (entrou) conta = 31 - std::stoi(o.data1.substr(6, 2));
      else if (saiu) conta = std::stoi(o.data2.substr(6, 2));
      r[chave] += conta * *o.resultado / dias;
    }
  }
  return r;
}

// The balance at the end of the month: movements before the first operation count too, and
// withdrawals may take it below zero.
double RentSaldoAte(const DadosRentabilidade& d, int mes) {
  double n = 0;
  for (const auto& a : d.lancamentos)
    if (std::stoi(a.data.substr(0, 6)) <= mes) n += a.aplic ? *a.valor : -*a.valor;
  return n;
}

TEST(RentabilidadeMensal, ExemplosDaTabela) {
  struct Caso {
    const char* nome;
    std::vector<OperacaoRentabilidade> ops;
    std::vector<LancamentoRentabilidade> aplic;
    std::string mesAtual;
    std::vector<std::string> meses;
    std::vector<std::string> resultados;  // column 2 of each line
    std::vector<std::string> percentuais;
  };
  // The percentage is the month's result over the balance applied by then: 16,00 over 1.000,00 is
  // 1,60 %. With no balance it shows 0,00 %, and with a negative one the sign flips: 50,00 over
  // 100 - 300 = -200 gives -25,00 %. The current month gets no line, which is why the last two
  // cases expect none. An open operation without a valuation still fixes the first month, though
  // its own result is left out.
  const Caso casos[] = {
      {"55 dias em três meses",
       {RentOp("20230115", "20230310", 55.0)},
       {{"20230101", 1000.0, true}},
       "202304",
       {"202301", "202302", "202303"},
       {"16,00", "30,00", "10,00"},
       {"1,60 %", "3,00 %", "1,00 %"}},
      {"entrada e saída no mesmo dia",
       {RentOp("20230620", "20230620", -12.34)},
       {},
       "202307",
       {"202306"},
       {"-12,34"},
       {"0,00 %"}},
      {"aberta nunca avaliada não conta",
       {RentOp("20230105", "", 99.0, false), RentOp("20230210", "20230210", 5.0)},
       {{"20230101", 100.0, true}},
       "202303",
       {"202301", "202302"},
       {"0,00", "5,00"},
       {"0,00 %", "5,00 %"}},
      {"resgates acima das aplicações",
       {RentOp("20230110", "20230110", 0.0), RentOp("20230301", "20230301", 50.0)},
       {{"20230101", 100.0, true}, {"20230201", 300.0, false}},
       "202304",
       {"202301", "202302", "202303"},
       {"0,00", "0,00", "50,00"},
       {"0,00 %", "0,00 %", "-25,00 %"}},
      {"dezembro segue para janeiro",
       {RentOp("20221230", "20230102", 4.0)},
       {},
       "202302",
       {"202212", "202301"},
       {"1,00", "2,00"},
       {"0,00 %", "0,00 %"}},
      {"primeira entrada no mês corrente", {RentOp("20230405", "20230406", 1.0)}, {}, "202304", {}, {}, {}},
      {"primeira entrada depois do mês corrente", {RentOp("20240105", "20240106", 1.0)}, {}, "202304", {}, {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DadosRentabilidade d{true, c.ops, c.aplic};
    const TabelaRentabilidade t = CalculaRentabilidadeMensal(d, c.mesAtual);
    // Having no finished month to show is not the same as having no operations, so this stays
    // false even for the cases with an empty table.
    EXPECT_FALSE(t.semOperacoes);
    EXPECT_FALSE(t.camposIncorretos);
    // Must be an ASSERT, because the loop indexes the expected lists by the table's size.
    ASSERT_EQ(t.linhas.size(), c.meses.size());
    for (size_t i = 0; i < t.linhas.size(); ++i) {
      EXPECT_EQ(t.linhas[i].mes, c.meses[i]);
      const auto tx = TextosRentabilidade(t.linhas[i]);
      EXPECT_EQ(tx.resultado, c.resultados[i]);
      EXPECT_EQ(tx.percentual, c.percentuais[i]);
    }
  }
}

TEST(RentabilidadeMensal, TextosCoresEAcumulado) {
  DadosRentabilidade d{true, {RentOp("20230110", "20230110", -0.004), RentOp("20230215", "20230215", -1234.5)},
                       {{"20221201", 1500000.0, true}}};
  // The deposit is from December 2022, before the first line, and still makes up January's
  // balance.
  const auto t = CalculaRentabilidadeMensal(d, "202303");
  ASSERT_EQ(t.linhas.size(), 2u);
  const auto jan = TextosRentabilidade(t.linhas[0]);
  EXPECT_EQ(jan.mes, "2023-01");
  EXPECT_EQ(jan.saldo, "1.500.000,00");
  EXPECT_EQ(jan.resultado, "0,00");  // between -0,005 and 0: green, no percent
  EXPECT_FALSE(jan.negativa);
  EXPECT_EQ(jan.percentual, "0,00 %");
  const auto fev = TextosRentabilidade(t.linhas[1]);
  EXPECT_TRUE(fev.negativa);
  EXPECT_EQ(fev.resultado, "-1.234,50");
  EXPECT_EQ(fev.acumulado, "-1.234,50");  // -1234,504 unrounded, shown with two decimals
  EXPECT_DOUBLE_EQ(t.linhas[1].acumulado, -1234.504);
}

TEST(RentabilidadeMensal, SemOperacoesEDadosRuins) {
  EXPECT_TRUE(CalculaRentabilidadeMensal(DadosRentabilidade{true, {}, {}}, "202301").semOperacoes);
  struct Caso {
    const char* nome;
    OperacaoRentabilidade ruim;
    size_t linhasAntes;
  };
  const Caso casos[] = {
      {"data inexistente", RentOp("20230201", "20230231", 1.0), 1},
      {"saída antes da entrada", RentOp("20230220", "20230210", 1.0), 1},
      {"sem resultado", {"20230201", "20230205", std::nullopt, true}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The good row comes first and is confined to January, while the bad one starts in February.
    // The table therefore stops after one line, where sound data up to 202306 would give five.
    DadosRentabilidade d{true, {RentOp("20230105", "20230106", 2.0), c.ruim}, {}};
    const auto t = CalculaRentabilidadeMensal(d, "202306");
    EXPECT_TRUE(t.camposIncorretos);
    EXPECT_EQ(t.linhas.size(), c.linhasAntes);  // what was shown before the bad row stays
  }
  // A first entry that is no month at all shows nothing.
  EXPECT_TRUE(CalculaRentabilidadeMensal(DadosRentabilidade{true, {RentOp("2023xx01", "", 1)}, {}}, "202306")
                  .camposIncorretos);
}

TEST(RentabilidadeMensal, ConfereComContaIndependente) {
  std::mt19937 gerador(51);
  for (int rodada = 0; rodada < 20; ++rodada) {
    DadosRentabilidade d{true, {}, {}};
    auto data = [&](int ano0, int anos) {
      std::uniform_int_distribution<int> dias(0, anos * 365);
      // Adds at most anos x 365 days to 1 January: data(2019, 4) ends on 31 December 2022 and
      // data(2018, 6) on 31 December 2023.
      const sys_days s = sys_days(year_month_day(year(ano0), month(1), day(1))) + std::chrono::days(dias(gerador));
      const year_month_day ymd(s);
      char t[16];
      std::snprintf(t, sizeof t, "%04d%02u%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
      return std::string(t);
    };
    std::uniform_real_distribution<double> valor(-5000, 5000);
    std::uniform_int_distribution<int> duracao(0, 400);
    for (int i = 0; i < 30; ++i) {
      const std::string d1 = data(2019, 4);
      // The latest entry plus 400 days is 4 February 2024, so no exit reaches the 202403 passed
      // below and no share falls outside the table.
      const sys_days s2 = RentDia(d1) + std::chrono::days(duracao(gerador));
      const year_month_day y2(s2);
      char t[16];
      std::snprintf(t, sizeof t, "%04d%02u%02u", int(y2.year()), unsigned(y2.month()), unsigned(y2.day()));
      // The two conditions overlap on purpose of coverage: rows with an exit are marked closed or
      // open, and rows without one likewise. The expected figures go by the exit date alone, so an
      // open row that has one must count.
      d.operacoes.push_back(RentOp(d1, i % 7 == 0 ? std::string() : std::string(t), valor(gerador), i % 3 != 0));
    }
    // Movements are added in random date order, and those at i = 0, 4 and 8 are withdrawals.
    for (int i = 0; i < 10; ++i) d.lancamentos.push_back({data(2018, 6), std::abs(valor(gerador)), i % 4 != 0});
    const TabelaRentabilidade t = CalculaRentabilidadeMensal(d, "202403");
    ASSERT_FALSE(t.camposIncorretos);
    const auto esperado = RentResultadosPorMes(d);
    // Sorts after any generated date, so the first comparison replaces it. Operations without an
    // exit take part as well, since the table starts at the earliest entry of all.
    std::string primeiro = "99999999";
    for (const auto& o : d.operacoes) primeiro = std::min(primeiro, o.data1);
    int mes = std::stoi(primeiro.substr(0, 6));
    double acumulado = 0;
    size_t i = 0;
    // Adding 89 passes the year end: 202212 + 89 = 202301.
    for (; mes < 202403; mes = mes % 100 == 12 ? mes + 89 : mes + 1, ++i) {
      ASSERT_LT(i, t.linhas.size());
      EXPECT_EQ(t.linhas[i].mes, std::to_string(mes));
      // A month that no operation touches still has its line, with a result of zero and the
      // accumulated value carried on.
      const double r = esperado.contains(mes) ? esperado.at(mes) : 0.0;
      acumulado += r;
      // The two sides may add their shares in a different order, so the doubles are compared
      // within a tolerance.
      EXPECT_NEAR(t.linhas[i].resultado, r, 1e-7);
      EXPECT_NEAR(t.linhas[i].acumulado, acumulado, 1e-6);
      EXPECT_NEAR(t.linhas[i].saldoAplicado, RentSaldoAte(d, mes), 1e-7);
    }
    // Catches surplus lines at the end, which the loop would not look at.
    EXPECT_EQ(i, t.linhas.size());
  }
}

TEST(GanhosMesesVenda, UmaBarraPorMesComVendas) {
  DadosRentabilidade d{true,
                       {RentOp("20230101", "20230320", -40.0), RentOp("20230101", "20230105", 100.0),
                        RentOp("20230101", "20230110", -40.0), RentOp("20230101", "20230601", 7.125),
                        RentOp("20230101", "20230201", 999.0, false)},
                       {}};
  // January joins 100,00 and -40,00 into 60,00, and the March sale, though listed first, comes
  // second because bars follow the months. 7.125 is exact in binary, so the 7,13 expected below
  // really tests the rounding of a half.
  const auto g = CalculaGanhosMesesVenda(d);
  ASSERT_FALSE(g.camposIncorretos);
  ASSERT_EQ(g.barras.size(), 3u);  // no bar for the months without a sale, nor for the open row
  EXPECT_EQ(g.barras[0].rotulo, "01/2023");
  EXPECT_DOUBLE_EQ(g.barras[0].valor, 60.0);
  EXPECT_EQ(g.barras[1].rotulo, "03/2023");
  EXPECT_DOUBLE_EQ(g.barras[1].valor, -40.0);
  EXPECT_EQ(g.barras[2].rotulo, "06/2023");
  EXPECT_DOUBLE_EQ(g.barras[2].valor, 7.13);
  EXPECT_TRUE(CalculaGanhosMesesVenda(DadosRentabilidade{true, {RentOp("20230101", "", 1.0, false)}, {}})
                  .barras.empty());
}

TEST(RentabilidadeMensal, LeSoACarteiraEscolhida) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("borcart.mdb");
  ASSERT_TRUE(teste::CriaBancoCarteiraTeste(arquivo));
  BancoDados b;
  ASSERT_TRUE(b.Abre(arquivo));
  // Portfolios 1 and 2 share AN 1, so that number alone does not pick a row. Result is stored in
  // ten-thousandths, making '550000' 55,00, whereas Valor in tblAplic is in hundredths, making
  // '100000' 1.000,00.
  ASSERT_TRUE(b.Executa(
      "INSERT INTO tblCart (AN, Carteira, Data1, Data2, Result, Fechado) VALUES "
      "(1, 1, '20230115', '20230310', '550000', 1), (2, 1, '20230105', NULL, NULL, 0), "
      "(1, 2, '20220101', '20220101', '10000', 1)"));
  // An open row valued at the market: its own exit is empty, the valuation's
  // columns hold the day and the result.
  ASSERT_TRUE(b.Executa(
      "INSERT INTO tblCart (AN, Carteira, Data1, Data2, Result, Fechado, MercData2, MercResult) VALUES "
      "(3, 1, '20230301', '', '', 0, '20230301', '-20000')"));
  ASSERT_TRUE(b.Executa(
      "INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (1, '20230101', '100000', 1), "
      "(1, '20230201', '25050', 0), (2, '20220101', '999', 1)"));
  const DadosRentabilidade d = LeDadosRentabilidade(b, 1);
  ASSERT_TRUE(d.ok);
  // The open row with NULL exit and result is read as well; it is the calculation that gives it no
  // share.
  ASSERT_EQ(d.operacoes.size(), 3u);
  ASSERT_EQ(d.lancamentos.size(), 2u);
  const auto t = CalculaRentabilidadeMensal(d, "202304");
  ASSERT_EQ(t.linhas.size(), 3u);
  EXPECT_EQ(t.linhas[0].mes, "202301");
  EXPECT_DOUBLE_EQ(t.linhas[1].saldoAplicado, 1000.0 - 250.5);
  EXPECT_EQ(TextosRentabilidade(t.linhas[2]).resultado, "8,00");  // 10,00 of the closed one, -2,00 valued
  EXPECT_EQ(TextosRentabilidade(t.linhas[2]).acumulado, "54,00");
}

}  // namespace
}  // namespace qv
