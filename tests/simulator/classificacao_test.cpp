// The run's keyed tables beyond the calendar: index bands, holiday
// neighbours, series letters, the streak tables, the day ordinals and their
// cumulative table, the outcome options and "Filtros Resumidos". Each
// expectation is worked by hand beside it. Stock trades, bought, points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/nucleo/rodada_mlp.h"
#include "simulator/operacoes_teste.h"

namespace qv {
namespace {

using namespace teste_mlp;

// Three trades: 05/03 (+10), 06/03 (−20), 08/03 (+30), on two series.
EstadoMLP TresDias() {
  EstadoMLP e = Estado({{"05/03/12", 100, 110, "WINJ12"}, {"06/03/12", 100, 80, "WINJ12"}, {"08/03/12", 100, 130, "INDM12"}}, 0);
  // 05/03 rose to band 61, 06/03 fell to 59, 08/03 rose to 62; 06/03 is the
  // day before a holiday, 08/03 the day after; the current band is 62A.
  e.IbovA = "@20120305|6112345_@20120308|6212345_";
  e.IbovB = "@20120306|5912345_";
  e.Feriados = {"@20120306", "@20120308"};
  e.FaixaAtual = "62A";
  return e;
}

TEST(ClassificacaoMLP, FaixasFeriadosELetras) {
  EstadoMLP e = TresDias();
  OpcoesMLP o;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_EQ(Textos(r.tabelas[kTabIbovA]), (std::vector<std::string>{"61K", "62K"}));
  EXPECT_EQ(Textos(r.tabelas[kTabIbovB]), (std::vector<std::string>{"59K"}));
  EXPECT_TRUE(Linha(r.tabelas[kTabIbovA], "62K")->negrito);
  EXPECT_FALSE(Linha(r.tabelas[kTabIbovA], "61K")->negrito);
  EXPECT_EQ(Textos(r.tabelas[kTabFeriado]), (std::vector<std::string>{"Antes", "Depois", "Normal"}));
  EXPECT_EQ(Linha(r.tabelas[kTabFeriado], "Antes")->celulas[0], "-20");
  EXPECT_EQ(Textos(r.tabelas[kTabLetraSerie]), (std::vector<std::string>{"J", "M"}));
  // Series rows sorted by their text, descending; the first is remembered.
  EXPECT_EQ(Textos(r.tabelas[kTabSerie]), (std::vector<std::string>{"12.M.IND", "12.J.WIN"}));
  EXPECT_EQ(e.PrimeiraSerie, "12.M.IND");
  // Ticked rows filter: band 59 (the loss), then "Normal" (05/03, +10).
  const struct {
    int tabela;
    const char* tag;
    double total;
  } filtros[] = {{kTabIbovB, ".59K.", 40}, {kTabFeriado, ".Normal.", 10}, {kTabFeriado, ".Antes.", 40},
                 {kTabLetraSerie, ".M.", -10}, {kTabSerie, ".12.J.WIN.", 30}, {kTabIbovA, ".61K.", 10}};
  for (const auto& f : filtros) {
    SCOPED_TRACE(f.tag);
    OpcoesMLP com;
    com.tags[static_cast<size_t>(f.tabela)] = f.tag;
    EXPECT_DOUBLE_EQ(RodaMLP(e, com).Total, f.total);
  }
}

TEST(ClassificacaoMLP, FiltrosResumidosSemTabelasDeContagem) {
  EstadoMLP e = TresDias();
  OpcoesMLP o;
  o.chkFiltroResumo = true;
  o.tags[kTabIbovB] = ".59K.";  // not tested with the summary filters
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 20);
  for (int t : {kTabIbovA, kTabIbovB, kTabFeriado, kTabLetraSerie, kTabSerXNOperSerie, kTabMesXNOperMes, kTabNBarras,
                kTabNOperMes, kTabNOperSerie, kTabNOperDia, kTabAcuNOperDia})
    EXPECT_TRUE(r.tabelas[static_cast<size_t>(t)].linhas.empty()) << NomeTabelaMLP(t);
  EXPECT_EQ(r.tabelas[kTabMes].linhas.size(), 1u);
  EXPECT_EQ(r.lblMLP.find("Nº Oper Mês da próxima"), std::string::npos);
}

TEST(ClassificacaoMLP, OpcoesDeResultado) {
  // +10, −20, +30: "Apenas Lucros" counts 2 trades in "Mês", "Apenas
  // Perdas" 1; the total always sums every trade.
  const struct {
    int op;
    const char* contagem;
  } casos[] = {{0, "3"}, {1, "2"}, {2, "1"}, {4, "2"}, {5, "1"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.op);
    EstadoMLP e = TresDias();
    OpcoesMLP o;
    o.optLP = c.op;
    const ResultadoRodadaMLP r = RodaMLP(e, o);
    ASSERT_NE(Linha(r.tabelas[kTabMes], "03"), nullptr);
    EXPECT_EQ(Linha(r.tabelas[kTabMes], "03")->celulas[1], c.contagem);
    EXPECT_DOUBLE_EQ(r.Total, 20);
  }
  // "Apenas Empates": no tie, so no month row at all.
  EstadoMLP e = TresDias();
  OpcoesMLP o;
  o.optLP = 3;
  EXPECT_TRUE(RodaMLP(e, o).tabelas[kTabMes].linhas.empty());
}

TEST(ClassificacaoMLP, TestesDaJanela) {
  // While the "Testar" panel tries a value, every trade goes straight to its
  // simulated exit price: no table, no running total.
  EstadoMLP e = TresDias();
  OpcoesMLP o;
  o.ModoTesteParametro = 1;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 0);
  EXPECT_TRUE(r.tabelas[kTabMes].linhas.empty());
  EXPECT_EQ(r.PrecoSaidaMLP, (std::vector<double>{110, 80, 130}));
  // The automatic test reads only the streak, year, trade-number and
  // year-month tables.
  o.ModoTesteParametro = 0;
  o.testeAutomatico = true;
  r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 20);
  EXPECT_TRUE(r.tabelas[kTabMes].linhas.empty());
  EXPECT_TRUE(r.tabelas[kTabSerie].linhas.empty());
  EXPECT_FALSE(r.tabelas[kTabAno].linhas.empty());
  EXPECT_FALSE(r.tabelas[kTabAnoMes].linhas.empty());
  EXPECT_FALSE(r.tabelas[kTabPulaAntes].linhas.empty());
  EXPECT_FALSE(r.tabelas[kTabNOperSerie].linhas.empty());
}

TEST(ClassificacaoMLP, SeguidasEOrdinaisDoDia) {
  // Four trades on one day, results +5, +5, −5, −5, then one more the next
  // day, +5. PulaAntes from the list results: trade 2 gets 1, trade 3 2,
  // trade 4 −1, trade 5 −2; rows -02, -01, 01, 02. Day ordinals 1 to 4 on
  // 05/03 and 1 on 06/03; "Acu Nº Oper Dia" row k covers the first k:
  // 1 -> 2 trades (+10), 2 -> 3 (+15), 3 -> 4 (+10), 4 -> 5 (+5).
  EstadoMLP e = Estado({{"05/03/12 10:00", 100, 105}, {"05/03/12 11:00", 100, 105}, {"05/03/12 12:00", 100, 95},
                        {"05/03/12 13:00", 100, 95}, {"06/03/12 10:00", 100, 105}}, 0);
  OpcoesMLP o;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_EQ(Textos(r.tabelas[kTabPulaAntes]), (std::vector<std::string>{"-02", "-01", "01", "02"}));
  EXPECT_EQ(Textos(r.tabelas[kTabAcuNOperDia]), (std::vector<std::string>{"001", "002", "003", "004"}));
  const char* somas[] = {"10", "15", "10", "5"};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(r.tabelas[kTabAcuNOperDia].linhas[k].celulas[0], somas[k]) << k;
  // Ticking "-01" in "Pula Antes" leaves trade 4 out: total 5 − (−5) = 10.
  o.tags[kTabPulaAntes] = ".-01.";
  EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, 10);
}

TEST(ClassificacaoMLP, PrimeiraExcluidaComecaPeloSeuResultado) {
  // The first trade (−10) is ticked out by its day. PulaDepois starts from
  // its own result, so the second trade follows a loss: −1. Starting from
  // the excluded result 0 would read a tie and give +1.
  EstadoMLP e = Estado({{"05/03/12", 100, 90}, {"06/03/12", 100, 120}}, 0);
  OpcoesMLP o;
  o.tags[kTabDia] = ".05.";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_EQ(Textos(r.tabelas[kTabPulaDepois]), (std::vector<std::string>{"-01"}));
}

TEST(ClassificacaoMLP, MarcasDasTabelasDeNumeros) {
  // Results +10 (10:05), −4 (10:30), +6 (14:05), +2 (14:30) on Monday 05/03
  // and −1 (10:05) on Tuesday 06/03: total 13. A ticked key leaves its
  // trades in with 0; keys met again by later trades filter them too.
  EstadoMLP e = Estado({{"05/03/12 10:05", 100, 110}, {"05/03/12 10:30", 100, 96}, {"05/03/12 14:05", 100, 106},
                        {"05/03/12 14:30", 100, 102}, {"06/03/12 10:05", 100, 99}}, 0);
  const struct {
    int tabela;
    const char* tag;
    double total;
  } casos[] = {
      {kTabHora, ".10.", 8},            // trades 1, 2 and 5 out: 6 + 2
      {kTabHora, ".10..14.", 0},        // every trade out
      {kTabHoraMin, ".1005.", 4},       // 1 and 5: −4 + 6 + 2
      {kTabMinuto, ".30.", 15},         // 2 and 4: 10 + 6 − 1
      {kTabNOperDia, ".002.", 17},      // second of its day: trade 2
      {kTabNOperMes, ".005.", 14},      // fifth of March: trade 5
      {kTabNOperSerie, ".004.", 11},    // fourth of PETR4: trade 4
      {kTabMesXNOperMes, ".00302.", 17},  // March, second of the month: trade 2
      {kTabNBarras, ".00000.", 0},      // every trade closes on its entry bar
      {kTabDia, ".06.", 14},            // trade 5
      {kTabHora, ".09.", 13},           // no trade at 9
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(NomeTabelaMLP(c.tabela)) + " " + c.tag);
    OpcoesMLP o;
    o.tags[static_cast<size_t>(c.tabela)] = c.tag;
    o.intervalo = "5";
    EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, c.total);
  }
}

TEST(ClassificacaoMLP, LetraDaSerieENumeroNaSerie) {
  // From the second trade on: 06/03 is WINJ12's second trade (J02, −20),
  // 08/03 INDM12's first (M01, +30); the first trade opens no row.
  EstadoMLP e = TresDias();
  OpcoesMLP o;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  const TabelaEstatMLP& t = r.tabelas[kTabSerXNOperSerie];
  EXPECT_EQ(Textos(t), (std::vector<std::string>{"J02", "M01"}));
  ASSERT_EQ(t.linhas.size(), 2u);
  EXPECT_EQ(t.linhas[0].celulas, (std::vector<std::string>{"-20", "1", "-20,0"}));
  EXPECT_EQ(t.linhas[1].celulas, (std::vector<std::string>{"30", "1", "30,0"}));
  EXPECT_EQ(t.linhas[1].chave, "AM01");
  // Ticking J02 leaves the loss out: 10 + 30.
  o.tags[kTabSerXNOperSerie] = ".J02.";
  r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 40);
  EXPECT_TRUE(Linha(r.tabelas[kTabSerXNOperSerie], "J02")->marcada);
}

}  // namespace
}  // namespace qv
