// The recomputation of an operation against a computation written here from
// the rules (exact fractions), over the worked examples and over generated
// operations of every product class.
#include "portfolio/recalculo_operacao.h"

#include "racional_carteira.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

using teste::R;
using teste::RacionalCarteira;

// Money here is in ten-thousandths of a real, so a total1 of 10000000 is 1.000,00. The return is
// in hundredths of a percent, so 696 stands for 6,96 %, and it is optional because a zero base
// gives none.
struct CasoRecalculo {
  const char* nome;
  EntradaRecalculo entrada;
  int64_t total1, total2, custo, result;
  std::optional<int64_t> rentab;
  int64_t ir;
  const char* oper;
};

// The units differ between arguments: prices are in ten-thousandths of a real (100000 is 10,00)
// while corretReal is in hundredths (1500 is 15,00). Fields without a parameter, such as casas,
// corretPerc, cotadoPorMil and the stored total, keep the defaults of EntradaRecalculo, so a test
// that depends on one sets it on the returned value.
EntradaRecalculo Entrada(bool comprado, const char* simbolo, ClasseProduto classe, int64_t q1, int64_t p1, int64_t q2,
                         int64_t p2, const char* d1, const char* d2, int64_t corretReal, TaxasCarteira t = {}) {
  EntradaRecalculo e;
  e.comprado = comprado;
  e.simbolo = simbolo;
  e.classe = classe;
  e.qtde1 = q1;
  e.preco1 = p1;
  e.qtde2 = q2;
  e.preco2 = p2;
  e.data1 = d1;
  e.data2 = d2;
  e.corretReal = corretReal;
  e.taxas = t;
  return e;
}

TEST(RecalculoOperacao, ExemplosResolvidos) {
  TaxasCarteira dt;
  dt.TaxaEmolDT = 200;      // 0,02 %
  dt.AliquotaIRDT = 2000;   // 20 %
  TaxasCarteira normal;
  normal.TaxaEmolN = 300;   // 0,03 %
  normal.AliquotaIRN = 1500;
  EntradaRecalculo milPorAcao = Entrada(true, "XPTO3", ClasseProduto::Acao, 1000, 2500000, 1000, 2500000,
                                        "01/02/2024", "02/02/2024", 0);
  milPorAcao.cotadoPorMil = true;
  // The first row worked through: 100 x 10,00 = 1.000,00 and 100 x 11,00 = 1.100,00. The cost is
  // twice 15,00 plus 0,02 % of 2.100,00, that is 30,42, which leaves 69,58. Over the entry total
  // that is 6,958 %, stored as 696, and 20 % of it is 13,916. In the short sale the return is
  // taken over the buy-back instead: 168,86 / 1.800,00 gives 938.
  const CasoRecalculo casos[] = {
      {"ação day-trade", Entrada(true, "PETR4", ClasseProduto::Acao, 100, 100000, 100, 110000, "05/03/2024",
                                 "05/03/2024", 1500, dt),
       10000000, 11000000, 304200, 695800, 696, 139160, kOperDayTrade},
      {"venda a descoberto", Entrada(false, "PETR4", ClasseProduto::Acao, 100, 200000, 100, 180000, "05/03/2024",
                                     "07/03/2024", 1500, normal),
       20000000, 18000000, 311400, 1688600, 938, 253290, kOperNormal},
      {"mini índice", Entrada(true, "WINJ24", ClasseProduto::MiniFuturo, 1, 1000000000, 1, 1005000000, "05/03/2024",
                              "06/03/2024", 100),
       200000000, 201000000, 20000, 980000, 49, 0, kOperNormal},
      {"dólar cheio", Entrada(true, "DOLJ24", ClasseProduto::Futuro, 1, 50000000, 1, 50100000, "05/03/2024",
                              "06/03/2024", 0),
       1250000000, 1252500000, 0, 2500000, 20, 0, kOperNormal},
      {"cotado por mil", milPorAcao, 2500000, 2500000, 0, 0, 0, 0, kOperNormal},
  };
  for (const CasoRecalculo& c : casos) {
    SCOPED_TRACE(c.nome);
    const ResultadoRecalculo r = RecalculaOperacao(c.entrada);
    // ASSERT leaves the whole test here, so a row that does not complete also keeps the later rows
    // from running; the EXPECT lines below let the remaining figures of a row be compared after
    // one differs.
    ASSERT_EQ(r.fim, FimRecalculo::Completo);
    EXPECT_EQ(r.total1, c.total1);
    EXPECT_EQ(r.total2, c.total2);
    EXPECT_EQ(r.custo, c.custo);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.rentab, c.rentab);
    EXPECT_EQ(r.ir, c.ir);
    EXPECT_EQ(r.oper, c.oper);
  }
}

TEST(RecalculoOperacao, CustoMostradoArredondadoUmaVez) {
  // ITUB4 sold 1000 at 15,65 and bought back 1000 at 13,83, EmolN 0,0176 %,
  // no broker, 3 decimals: the cost is 0,0176 % of 15.650 + 13.830 =
  // 29.480, that is 5,18848. Stored in ten-thousandths it is 5,1885; shown
  // with 3 decimals it is 5,188 (5,1885 rounded again would show 5,189).
  TaxasCarteira t;
  t.TaxaEmolN = 176;
  EntradaRecalculo e = Entrada(false, "ITUB4", ClasseProduto::Acao, 1000, 156500, 1000, 138300, "04/03/2024",
                               "06/03/2024", 0, t);
  e.casas = 3;
  const ResultadoRecalculo r = RecalculaOperacao(e);
  ASSERT_EQ(r.fim, FimRecalculo::Completo);
  EXPECT_EQ(r.custo, 51885);
  EXPECT_EQ(r.custoMostrado, 51880);
  // The result is worked from the stored cost: 15.650 - 13.830 - 5,1885.
  EXPECT_EQ(r.result, 156500000 - 138300000 - 51885);
  // With 4 decimals the two agree; with 2 the exact 5,18848 shows 5,19.
  e.casas = 4;
  // Both totals are whole reais, so changing casas moves nothing but the rounding of the shown
  // cost.
  EXPECT_EQ(RecalculaOperacao(e).custoMostrado, 51885);
  e.casas = 2;
  EXPECT_EQ(RecalculaOperacao(e).custoMostrado, 51900);
}

TEST(RecalculoOperacao, ClassesEMultiplicadores) {
  struct {
    std::optional<std::string> descricao;
    const char* simbolo;
    ClasseProduto classe;
    // The expected multiplier as a fraction, since a mini contract may be worth 1/5 per point,
    // which has no exact binary form.
    int64_t num, den;
  } casos[] = {
      {"PETROBRAS PN (LOTE PADRAO)", "PETR4", ClasseProduto::Acao, 1, 1},
      {"MINI INDICE (BMF)", "WINJ24", ClasseProduto::MiniFuturo, 1, 5},
      {"DOLAR (BMF)", "WDOJ24", ClasseProduto::MiniFuturo, 10, 1},
      {"DOLAR (BMF)", "WDLJ24", ClasseProduto::MiniFuturo, 5, 1},
      {"BOI GORDO MINI(BMF)", "BGIJ24", ClasseProduto::Futuro, 1, 1},  // " MINI " needs the blank after it
      {"BOI MINI GORDO (BMF)", "BGIJ24", ClasseProduto::MiniFuturo, 1, 5},
      {"DOLAR COMERCIAL (BMF)", "DOLJ24", ClasseProduto::Futuro, 25, 1},
      {"INDICE (BMF)", "INDJ24", ClasseProduto::Futuro, 1, 1},
      {"PETR OPCAO", "PETRD30", ClasseProduto::Outro, 1, 1},
      {"petrobras (lote padrao)", "PETR4", ClasseProduto::Outro, 1, 1},  // case-sensitive
      {std::nullopt, "NADA3", ClasseProduto::Outro, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.simbolo);
    // The class comes from description and symbol together: "DOLAR (BMF)" alone does not tell
    // WDOJ24, a mini, from DOLJ24, a full contract. The class found here, not the expected one,
    // then goes into MultiplicadorContrato, so a wrong class can also show up as a wrong
    // multiplier.
    const ClasseProduto classe = ClassificaProduto(c.descricao, c.simbolo);
    EXPECT_EQ(classe, c.classe);
    const FracaoCarteira m = MultiplicadorContrato(classe, c.simbolo);
    // Cross-multiplied so that an unreduced fraction still matches: 2/10 equals 1/5 because 2 x 5
    // = 1 x 10.
    EXPECT_EQ(m.num * c.den, c.num * m.den);
  }
}

TEST(RecalculoOperacao, LinhaIncompleta) {
  EntradaRecalculo e = Entrada(true, "PETR4", ClasseProduto::Acao, 100, 100000, 0, 0, "05/03/2024", "", 1500);
  // A missing exit quantity is different from a zero one: the row stops at SemSaida, yet the entry
  // total, 100 x 10,00, must already be filled in.
  e.qtde2.reset();
  ResultadoRecalculo r = RecalculaOperacao(e);
  EXPECT_EQ(r.fim, FimRecalculo::SemSaida);
  EXPECT_EQ(r.total1, 10000000);
  EXPECT_FALSE(r.total2);
  // An entry that is not numeric and no stored total: no cost, no closing.
  e = Entrada(true, "PETR4", ClasseProduto::Acao, 0, 0, 100, 110000, "05/03/2024", "", 1500);
  e.qtde1.reset();
  r = RecalculaOperacao(e);
  EXPECT_EQ(r.fim, FimRecalculo::SemTotal1);
  // With a stored entry total the row goes on from it.
  e.total1Guardado = 10000000;
  // The entry quantity is still missing, so the 1.000,00 of total1 can come from the stored total
  // alone. The result below has no adjustment term, as none was given.
  r = RecalculaOperacao(e);
  ASSERT_EQ(r.fim, FimRecalculo::Completo);
  EXPECT_EQ(r.result, 11000000 - 10000000 - r.custo);
  EXPECT_TRUE(r.ajusteNovo);
  // A zero base leaves the return empty.
  e = Entrada(true, "PETR4", ClasseProduto::Acao, 100, 0, 100, 110000, "05/03/2024", "06/03/2024", 0);
  // The entry price is 0, so total1, the base of a bought operation, is 0 and the return would
  // divide by it. The row still counts as complete.
  r = RecalculaOperacao(e);
  ASSERT_EQ(r.fim, FimRecalculo::Completo);
  EXPECT_FALSE(r.rentab);
  // An empty exit date is a normal trade, even with an empty entry date.
  e = Entrada(true, "PETR4", ClasseProduto::Acao, 1, 10000, 1, 10000, "", "", 0);
  // The two dates are equal as text here, so a plain comparison of strings would call this a day
  // trade.
  EXPECT_EQ(RecalculaOperacao(e).oper, kOperNormal);
}

// ---- generated operations against the rules written out ----

struct Gerada {
  EntradaRecalculo e;
  const char* descricao;
};

// A second statement of the contract multipliers that does not call MultiplicadorContrato, so a
// slip in one of them shows as a mismatch. The quotation per thousand is tested first and replaces
// the class multiplier, even for futures. rfind(prefix, 0) == 0 means "starts with".
RacionalCarteira Multiplicador(const EntradaRecalculo& e) {
  if (e.cotadoPorMil) return R(1, 1000);
  const std::string s = e.simbolo;
  switch (e.classe) {
    case ClasseProduto::MiniFuturo: return s.rfind("WDL", 0) == 0 ? R(5) : s.rfind("WDO", 0) == 0 ? R(10) : R(2, 10);
    case ClasseProduto::Futuro: return s.rfind("DOL", 0) == 0 ? R(25) : R(1);
    default: return R(1);
  }
}

TEST(RecalculoOperacao, OperacoesGeradasConferemComAsRegras) {
  // The seed is fixed, so a failing case number leads back to the same operation on the next run
  // of the same build. Adding, removing or reordering a draw in the loop changes the operations
  // that follow it.
  std::mt19937 gerador(20261219);
  const char* simbolos[][2] = {{"PETR4", nullptr}, {"VALE3", nullptr}, {"PETRD30", nullptr}, {"WINJ24", nullptr},
                               {"WDOJ24", nullptr}, {"WDLJ24", nullptr}, {"DOLJ24", nullptr}, {"INDJ24", nullptr}};
  // Runs parallel to simbolos: position k gives the symbol and its class, so a new symbol needs
  // its class at the same place and a wider range for k.
  const ClasseProduto classes[] = {ClasseProduto::Acao,       ClasseProduto::Acao,       ClasseProduto::Outro,
                                   ClasseProduto::MiniFuturo, ClasseProduto::MiniFuturo, ClasseProduto::MiniFuturo,
                                   ClasseProduto::Futuro,     ClasseProduto::Futuro};
  auto faixa = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  for (int caso = 0; caso < 4000; ++caso) {
    const int k = faixa(0, 7);
    EntradaRecalculo e;
    e.simbolo = simbolos[k][0];
    e.classe = classes[k];
    e.cotadoPorMil = faixa(0, 9) == 0;
    e.comprado = faixa(0, 1) == 0;
    e.casas = faixa(2, 4);
    // The price step that fits the shown decimals, in ten-thousandths: 100 for 2 decimals, 10 for
    // 3 and 1 for 4. Prices drawn below are multiples of it.
    const int64_t unidadePreco = 10000 / (e.casas == 2 ? 100 : e.casas == 3 ? 1000 : 10000);
    e.qtde1 = faixa(1, 5000);
    e.qtde2 = faixa(0, 2) == 0 ? faixa(1, 5000) : *e.qtde1;
    e.preco1 = static_cast<int64_t>(faixa(1, 2000000)) * unidadePreco;
    // Unlike preco1 this may be 0, which gives a short sale a zero base and so reaches the empty
    // return.
    e.preco2 = static_cast<int64_t>(faixa(0, 2000000)) * unidadePreco;
    e.data1 = "0" + std::to_string(faixa(1, 9)) + "/03/2024";
    // Entries fall on days 01 to 09 and other exits on 10 to 19, so the dates match exactly when
    // the first branch is taken, and about half the cases are day trades.
    e.data2 = faixa(0, 1) ? e.data1 : "1" + std::to_string(faixa(0, 9)) + "/03/2024";
    if (faixa(0, 3) == 0) e.ajusteGuardado = faixa(-50000, 50000);
    e.corretReal = faixa(0, 3000);
    e.corretPerc = faixa(0, 2) == 0 ? faixa(0, 100) : 0;
    e.taxas.TaxaEmolDT = faixa(0, 500);
    e.taxas.TaxaEmolN = faixa(0, 500);
    e.taxas.TaxaEmolDTopc = faixa(0, 2000);
    e.taxas.TaxaEmolNopc = faixa(0, 2000);
    e.taxas.AliquotaIRDT = faixa(0, 2500);
    e.taxas.AliquotaIRN = faixa(0, 2500);
    SCOPED_TRACE("caso " + std::to_string(caso) + " " + e.simbolo);

    // The rules: totals Q x p x m rounded to the shown decimals; the cost by
    // class from the shown totals; result, return and tax from them.
    const RacionalCarteira p1 = R(*e.preco1, 10000), p2 = R(*e.preco2, 10000);
    // The totals are rounded before anything is built on them. Taking the cost from unrounded
    // totals could move its last digit.
    const RacionalCarteira t1 = (R(*e.qtde1) * p1 * Multiplicador(e)).Arredondado(e.casas);
    const RacionalCarteira t2 = (R(*e.qtde2) * p2 * Multiplicador(e)).Arredondado(e.casas);
    // Generated dates are never empty, so text equality is enough here.
    const bool dayTrade = e.data1 == e.data2;
    const RacionalCarteira corretR = R(e.corretReal, 100), corretP = R(e.corretPerc, 10000);
    RacionalCarteira custo;
    if (e.classe == ClasseProduto::MiniFuturo) {
      // A mini pays its brokerage per contract, in and out, counted on the exit quantity; 3
      // contracts at 1,00 cost 6,00. Percentage brokerage and exchange fees are not added for this
      // class.
      custo = R(2) * R(*e.qtde2) * corretR;
    } else {
      // Elsewhere the fixed brokerage is charged once per side whatever the quantity, and the
      // percentage applies to both totals.
      custo = R(2) * corretR + corretP * (t1 + t2);
      if (e.classe == ClasseProduto::Acao || e.classe == ClasseProduto::Outro) {
        const int64_t emol = e.classe == ClasseProduto::Acao ? (dayTrade ? e.taxas.TaxaEmolDT : e.taxas.TaxaEmolN)
                                                             : (dayTrade ? e.taxas.TaxaEmolDTopc : e.taxas.TaxaEmolNopc);
        // The fee is in ten-thousandths of a percent, hence two divisions: 176 / 10000 is 0,0176
        // %, and / 100 makes it the factor 0,000176. Full futures skip this step.
        custo = custo + R(emol, 10000) / R(100) * (t1 + t2);
      }
    }
    // custo itself stays exact, because the shown cost is checked below from the exact value and
    // not from this rounded one.
    const long long custoGuardado = custo.Em(10000);
    const long long total1 = t1.Em(10000), total2 = t2.Em(10000);
    const long long ajuste = e.ajusteGuardado.value_or(0);
    // From here on the arithmetic uses the stored integers, so the result carries the rounding of
    // the cost.
    const long long result = (e.comprado ? total2 - total1 : total1 - total2) - custoGuardado + ajuste;
    const long long base = e.comprado ? total1 : total2;
    const long long aliquota = dayTrade ? e.taxas.AliquotaIRDT : e.taxas.AliquotaIRN;

    const ResultadoRecalculo r = RecalculaOperacao(e);
    ASSERT_EQ(r.fim, FimRecalculo::Completo);
    EXPECT_EQ(r.total1, total1);
    EXPECT_EQ(r.total2, total2);
    EXPECT_EQ(r.custo, custoGuardado);
    EXPECT_EQ(r.custoMostrado, custo.Arredondado(e.casas).Em(10000));
    EXPECT_EQ(r.result, result);
    if (base == 0)
      EXPECT_FALSE(r.rentab);
    else
      EXPECT_EQ(r.rentab, (R(result) / R(base) * R(10000)).Em(1));
    // A loss gives a negative tax, rounded away from zero on halves just as a gain is.
    EXPECT_EQ(r.ir, (R(result) * R(aliquota, 100) / R(100)).Em(1));
    EXPECT_EQ(r.oper, dayTrade ? kOperDayTrade : kOperNormal);
    // Stops at the first differing case, so the log holds one case and not thousands.
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace qv
