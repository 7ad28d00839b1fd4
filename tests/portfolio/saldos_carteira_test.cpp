// The balance panel's figures against the rules written out here, over the
// worked examples and over generated portfolios.
#include "portfolio/saldos_carteira.h"

#include "portfolio/recalculo_operacao.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

// Amounts are in ten-thousandths of a real: an ir of 100000 is 10,00. total2 serves as the sales
// value when the exemption limit is tested, and vendido stays at its default.
OperacaoSaldo Fechada(const char* data2, const char* oper, int64_t ir, int64_t total2, int64_t result = 0) {
  OperacaoSaldo o;
  o.fechado = true;
  o.data2 = data2;
  o.oper = oper;
  o.ir = ir;
  o.total2 = total2;
  o.result = result;
  return o;
}

TEST(SaldosCarteira, DepositoResgateEResultado) {
  const std::vector<LancamentoSaldo> l = {{"20240110", 1000000, true}, {"20240201", 200000, false}};
  // Movements come in hundredths and balances leave in ten-thousandths: 10.000,00 - 2.000,00 +
  // 500,00 = 8.500,00, stored as 85000000. The return compares this with the first deposit alone,
  // so the withdrawal weighs like a loss and gives -15,00 %.
  const SaldosCarteira s = CalculaSaldos(l, {Fechada("20240115", kOperNormal, 0, 0, 5000000)}, 20000, 2024, 6);
  EXPECT_EQ(s.saldoDisponivel, 85000000);
  EXPECT_EQ(s.saldoTotal, 85000000);
  const RetornoCarteira r = RetornoSobreInicial(s);
  EXPECT_EQ(r.texto, "-15,00 %");
  EXPECT_EQ(r.cor, RetornoCarteira::Cor::Vermelho);
}

TEST(SaldosCarteira, AplicacaoInicialERetorno) {
  // The earlier deposit by date is the initial one, whatever the order read.
  const std::vector<LancamentoSaldo> l = {{"20240301", 50000, true}, {"20240105", 100000, true}};
  SaldosCarteira s = CalculaSaldos(l, {}, 0, 2024, 6);
  EXPECT_EQ(s.aplicacaoInicial, 10000000);
  EXPECT_EQ(s.aplicacoes, 5000000);
  // Set by hand to make the gain exactly zero, which must show a plus sign and green. With no
  // deposit at all there is no base to divide by, and the text is the bare "0 %".
  s.saldoTotal = s.aplicacaoInicial;
  EXPECT_EQ(RetornoSobreInicial(s).texto, "+0,00 %");
  EXPECT_EQ(RetornoSobreInicial(s).cor, RetornoCarteira::Cor::Verde);
  EXPECT_EQ(RetornoSobreInicial(CalculaSaldos({}, {}, 0, 2024, 6)).texto, "0 %");
}

TEST(SaldosCarteira, OperacoesAbertasMovemCaixaEPosicao) {
  OperacaoSaldo compra;
  compra.total1 = 10000000;
  compra.total2 = 11000000;
  compra.custo = 300000;
  OperacaoSaldo venda;
  venda.vendido = true;
  venda.total1 = 10000000;
  venda.total2 = 9000000;
  // The purchase takes 1.000,00 out of cash and the short sale brings 1.000,00 in. The position is
  // 1.100,00 less the 900,00 owed. The cost of 30,00 is left out of the available balance and
  // comes off the total, which ends at 170,00.
  const SaldosCarteira s = CalculaSaldos({}, {compra, venda}, 0, 2024, 6);
  EXPECT_EQ(s.saldoDisponivel, 0);                       // -1.000 + 1.000
  EXPECT_EQ(s.saldoAcoes, 11000000 - 9000000);           // the open sale is owed
  EXPECT_EQ(s.custo, 300000);
  EXPECT_EQ(s.saldoTotal, 0 + 2000000 - 300000);
}

TEST(SaldosCarteira, ImpostoDoMesPassado) {
  struct {
    const char* nome;
    // The current month; the tax looked at is that of the month before it, so 2024 and 1 mean
    // December 2023.
    int ano, mes;
    std::vector<OperacaoSaldo> ops;
    // limite is in whole reais while sales are in ten-thousandths, so 20000 corresponds to a
    // total2 of 200000000. Sales must pass it, not just equal it. In the last case neither sale
    // passes it alone, but 150000000 twice does, and the tax left after the loss, 300000 - 150000,
    // is still above the minimum of 100000.
    int64_t limite, normal, dayTrade;
  } casos[] = {
      {"9,99 fica de fora", 2024, 6, {Fechada("20240510", kOperNormal, 99900, 300000000)}, 20000, 0, 0},
      {"10,00 com vendas acima do limite", 2024, 6, {Fechada("20240510", kOperNormal, 100000, 200010000)}, 20000,
       100000, 0},
      {"vendas iguais ao limite", 2024, 6, {Fechada("20240510", kOperNormal, 500000, 200000000)}, 20000, 0, 0},
      {"day-trade pela própria regra", 2024, 6,
       {Fechada("20240510", kOperDayTrade, 300000, 100), Fechada("20240511", kOperDayTrade, 300000, 100)}, 0,
       0, 600000},
      {"janeiro olha dezembro", 2024, 1, {Fechada("20231220", kOperNormal, 200000, 300000000)}, 20000, 200000, 0},
      {"outro mês não conta", 2024, 6, {Fechada("20240410", kOperNormal, 200000, 300000000)}, 20000, 0, 0},
      {"antes de 2005 vale o mínimo", 2004, 6, {Fechada("20040510", kOperNormal, 100000, 1)}, 20000, 100000, 0},
      {"antes de 2005 sem limite", 2004, 6, {Fechada("20040510", kOperNormal, 100000, 1)}, 0, 0, 0},
      {"prejuízo no mês compensa dentro do mês", 2024, 6,
       {Fechada("20240502", kOperNormal, 300000, 150000000), Fechada("20240520", kOperNormal, -150000, 150000000)},
       20000, 150000, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const SaldosCarteira s = CalculaSaldos({}, c.ops, c.limite, c.ano, c.mes);
    EXPECT_EQ(s.irNormal, c.normal);
    EXPECT_EQ(s.irDayTrade, c.dayTrade);
  }
  // An empty IR adds neither tax nor sales.
  OperacaoSaldo vazia = Fechada("20240510", kOperNormal, 0, 300000000);
  // With its IR present this row's 300000000 of sales would pass the limit and release the other
  // row's 15,00 of tax. Without it the month has sales of 100 and shows no tax.
  vazia.ir.reset();
  EXPECT_EQ(CalculaSaldos({}, {vazia, Fechada("20240510", kOperNormal, 150000, 100)}, 20000, 2024, 6).irNormal, 0);
}

TEST(SaldosCarteira, LimiteDeIsencaoSoParaOperacoesNormais) {
  // May 2024, exemption limit R$ 20.000 of monthly sales. A day trade of
  // result 370,90 taxed at 20 % owes 74,18 whatever the month's sales; a
  // normal trade owes its tax only when the month's normal sales pass the
  // limit; under R$ 10 the month's tax of either kind shows 0.
  struct {
    const char* nome;
    std::vector<OperacaoSaldo> ops;
    int64_t normal, dayTrade;
  } casos[] = {
      {"day-trade com vendas abaixo do limite", {Fechada("20240510", kOperDayTrade, 741800, 150000000)}, 0, 741800},
      {"day-trade com vendas acima do limite", {Fechada("20240510", kOperDayTrade, 741800, 250000000)}, 0, 741800},
      {"normal com vendas abaixo do limite", {Fechada("20240510", kOperNormal, 741800, 150000000)}, 0, 0},
      {"normal com vendas acima do limite", {Fechada("20240510", kOperNormal, 741800, 250000000)}, 741800, 0},
      {"normal com vendas iguais ao limite", {Fechada("20240510", kOperNormal, 741800, 200000000)}, 0, 0},
      // 9,99 is under the minimum; 5,00 + 5,00 reach it.
      {"day-trade de 9,99", {Fechada("20240510", kOperDayTrade, 99900, 150000000)}, 0, 0},
      {"day-trades que somam 10,00",
       {Fechada("20240506", kOperDayTrade, 50000, 100000000), Fechada("20240520", kOperDayTrade, 50000, 100000000)},
       0, 100000},
      {"normal de 9,99 acima do limite", {Fechada("20240510", kOperNormal, 99900, 250000000)}, 0, 0},
      // The day trades' sales do not count in the normal trades' limit.
      {"as duas espécies no mês",
       {Fechada("20240506", kOperNormal, 300000, 150000000), Fechada("20240520", kOperDayTrade, 741800, 150000000)},
       0, 741800},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // June asks for May, the month of all the rows. In the mixed case the sales of both kinds add
    // up to 300000000, above the limit, but the normal ones alone make 150000000 and stay exempt.
    const SaldosCarteira s = CalculaSaldos({}, c.ops, 20000, 2024, 6);
    EXPECT_EQ(s.irNormal, c.normal);
    EXPECT_EQ(s.irDayTrade, c.dayTrade);
  }
}

TEST(SaldosCarteira, CarteirasGeradasConferemComAsRegras) {
  std::mt19937 gerador(33206);
  auto faixa = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  for (int caso = 0; caso < 500; ++caso) {
    SCOPED_TRACE(caso);
    std::vector<LancamentoSaldo> lanc;
    for (int i = faixa(0, 6); i > 0; --i)
      lanc.push_back({"2024" + std::to_string(10 + faixa(0, 2)) + std::to_string(10 + faixa(0, 18)),
                      faixa(1, 10000000), faixa(0, 2) != 0});
    std::vector<OperacaoSaldo> ops;
    for (int i = faixa(0, 12); i > 0; --i) {
      OperacaoSaldo o;
      o.fechado = faixa(0, 1);
      o.vendido = faixa(0, 1);
      // Each optional amount is left empty about once in six draws, so the sums also meet missing
      // values, which count as zero.
      if (faixa(0, 5)) o.total1 = faixa(0, 900000000);
      if (faixa(0, 5)) o.total2 = faixa(0, 900000000);
      if (faixa(0, 5)) o.custo = faixa(0, 900000);
      if (faixa(0, 5)) o.result = faixa(-90000000, 90000000);
      if (faixa(0, 5)) o.ir = faixa(-900000, 900000);
      // The balances are asked for December, so November counts for the tax and October does not.
      o.data2 = faixa(0, 1) ? "20241105" : "20241005";
      o.oper = faixa(0, 1) ? kOperNormal : kOperDayTrade;
      ops.push_back(o);
    }
    const int64_t limite = faixa(0, 1) ? 20000 : 0;
    // The rules, written out: amounts in ten-thousandths of a real.
    long long ini = 0, aplic = 0, resg = 0, dataIni = 0;
    bool temIni = false;
    for (const auto& l : lanc) {
      if (!l.aplicacao) {
        resg += l.valor * 100;
        continue;
      }
      const long long d = std::stoll(l.data);
      // The comparison is strict, so of two deposits on the same earliest date the first one read
      // stays the initial one.
      if (!temIni || d < dataIni) {
        // The deposit that loses its place becomes an ordinary one. With 500,00 on 20241120 read
        // first and 300,00 on 20241015 after it, the initial deposit ends as 300,00 and the others
        // as 500,00.
        if (temIni) aplic += ini;
        ini = l.valor * 100;
        dataIni = d;
        temIni = true;
      } else {
        aplic += l.valor * 100;
      }
    }
    long long resultado = 0, acoes = 0, custo = 0, caixa = 0, irN = 0, irD = 0, vendN = 0, vendD = 0;
    for (const auto& o : ops) {
      if (o.fechado) {
        // Results of closed operations count whatever their month; the month filter below concerns
        // the tax alone.
        resultado += o.result.value_or(0);
        // Tax and sales depend on the IR being present, so a row without one adds to neither sum.
        if (o.ir && o.data2.substr(0, 6) == "202411") {
          (o.oper == kOperNormal ? irN : irD) += *o.ir;
          (o.oper == kOperNormal ? vendN : vendD) += o.total2.value_or(0);
        }
      } else {
        // An open short sale is a debt at its current value, hence the minus; its entry total went
        // into cash, so the sign of caixa is the reverse.
        acoes += (o.vendido ? -1 : 1) * o.total2.value_or(0);
        custo += o.custo.value_or(0);
        caixa += (o.vendido ? 1 : -1) * o.total1.value_or(0);
      }
    }
    const SaldosCarteira s = CalculaSaldos(lanc, ops, limite, 2024, 12);
    EXPECT_EQ(s.aplicacaoInicial, ini);
    EXPECT_EQ(s.aplicacoes, aplic);
    EXPECT_EQ(s.resgates, resg);
    EXPECT_EQ(s.saldoDisponivel, resultado + ini + aplic - resg + caixa);
    EXPECT_EQ(s.saldoTotal, resultado + ini + aplic - resg + caixa + acoes - custo);
    // Even with a limit of 0 the sales must be above zero for the tax to show. The sums are
    // signed, so losses can bring the month under the minimum of 10,00. Day trades have the
    // minimum but no sales limit.
    EXPECT_EQ(s.irNormal, irN >= 100000 && vendN > limite * 10000 ? irN : 0);
    EXPECT_EQ(s.irDayTrade, irD >= 100000 ? irD : 0);
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace qv
