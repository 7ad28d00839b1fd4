// Whole runs over small trade tables, each expectation worked by hand in
// the comment beside it. Stock trades (contract class 2), bought, prices in
// points; counts are compared as the tables show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/nucleo/rodada_mlp.h"
#include "simulator/operacoes_teste.h"

namespace qv {
namespace {

using namespace teste_mlp;

TEST(RodadaMLP, MesMarcadoFiltraETotalMuda) {
  // March: +10 and −4; April: +6. Ticking March leaves its trades in with 0.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 96}, {"10/04/12", 100, 106}});
  OpcoesMLP o;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 12);
  o.tags[kTabMes] = ".03.";
  r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 6);
  const LinhaTabelaMLP* marco = Linha(r.tabelas[kTabMes], "03");
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(marco->marcada);
  EXPECT_EQ(marco->celulas[0], "0,00");  // result sum
  EXPECT_EQ(marco->celulas[1], "0");     // 2 × 0.00001 rounded to 2 decimals
  const LinhaTabelaMLP* abril = Linha(r.tabelas[kTabMes], "04");
  ASSERT_NE(abril, nullptr);
  EXPECT_EQ(abril->celulas[0], "6,00");
  EXPECT_EQ(abril->celulas[1], "1");
  EXPECT_EQ(r.NumExcluidas, 2);
  // The "Total" row comes last in the year table: 6 over 1.00002 trades.
  ASSERT_FALSE(r.tabelas[kTabAno].linhas.empty());
  EXPECT_EQ(r.tabelas[kTabAno].linhas.back().texto, "Total");
  EXPECT_EQ(r.tabelas[kTabAno].linhas.back().celulas[0], "6,00");
  EXPECT_EQ(r.tabelas[kTabAno].cabecalhos[1], "R$");
}

TEST(RodadaMLP, ClassificacaoPorTabela) {
  // 05/03/2012 was a Monday (weekday 2); 13/03/2012 a Tuesday (3).
  EstadoMLP e = Estado({{"05/03/12 10:05", 100, 110}, {"13/03/12 14:30", 100, 95}});
  OpcoesMLP o;
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  const struct {
    int tabela;
    const char* texto;
    const char* soma;
  } casos[] = {{kTabSemana, "2", "10,00"}, {kTabSemana, "3", "-5,00"}, {kTabDia, "05", "10,00"},
               {kTabDia, "13", "-5,00"},   {kTabHora, "10", "10,00"},  {kTabHora, "14", "-5,00"},
               {kTabHoraMin, "1005", "10,00"}, {kTabHoraMin, "1430", "-5,00"}, {kTabMinuto, "05", "10,00"},
               {kTabMinuto, "30", "-5,00"}, {kTabAnoMes, "201203", "5,00"}, {kTabAno, "2012", "5,00"},
               {kTabSerie, "PETR4", "5,00"}, {kTabNOperDia, "001", "5,00"}, {kTabNOperMes, "002", "-5,00"},
               // Second trade of March, number 2 in its month: 00302.
               {kTabMesXNOperMes, "00302", "-5,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(NomeTabelaMLP(c.tabela)) + " " + c.texto);
    const LinhaTabelaMLP* l = Linha(r.tabelas[static_cast<size_t>(c.tabela)], c.texto);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->celulas[0], c.soma);
  }
}

TEST(RodadaMLP, SerieDeAcaoMarcadaFiltra) {
  // A stock's row shows its plain symbol; ticking it must leave its trades
  // out (the futures form 4R.T.PET would never match).
  EstadoMLP e = Estado({{"05/03/12", 100, 110, "PETR4"}, {"06/03/12", 100, 103, "VALE3"}});
  OpcoesMLP o;
  o.tags[kTabSerie] = ".PETR4.";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 3);
  const LinhaTabelaMLP* l = Linha(r.tabelas[kTabSerie], "PETR4");
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->marcada);
  EXPECT_EQ(r.tabelas[kTabSerie].cabecalhos[0], "Ativo");
}

TEST(RodadaMLP, RegistrosDiariosDeOitoDigitos) {
  // Daily bars written "_E(yyyymmdd)": each trade finds its own records.
  // Trade 2's second bar has low 90: with loss 3 it closes at −3, not at
  // its exit (+5); trade 1 never reaches its stop: +10.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 105}});
  e.TextoMLP = "_E(20120305)[1]Ma100Mi100_S(20120306)[1]Ma111Mi99#"
               "_E(20120306)[2]Ma100Mi100_S(20120307)[2]Ma106Mi90#";
  e.ModoDisparo = 1;
  OpcoesMLP o;
  o.txtLoss = "3";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 7);
}

TEST(RodadaMLP, SQNDoAnoAoLadoDaBase) {
  // 2012: +10, −4, +6: n = 3 (N = 25), mean 4, deviation √(104/3) = 5.888;
  // SQN = 5 × 4 / 5.888 = 3.397 -> 3.4. The first run fixes the baseline.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 96}, {"07/03/12", 100, 106}});
  OpcoesMLP o;
  ResultadoRodadaMLP r = RodaMLP(e, o);
  ASSERT_EQ(r.sqn.linhas.size(), 1u);
  const std::vector<std::string> primeira{"12,00", "3", "4,00", "5,89", "3,4", "12,00", "3", "4,00", "5,89", "3,4"};
  EXPECT_EQ(r.sqn.linhas[0].celulas, primeira);
  // Ticking the loss's day: 2012 now +10, 0 (excluded), +6 over 2.00001;
  // the baseline stays; the run's deviation √((100 + 36)/2 − 64) = 2,
  // mean 8: SQN = 5 × 8 / 2 = 20 -> capped at 10.
  o.tags[kTabDia] = ".06.";
  r = RodaMLP(e, o);
  ASSERT_EQ(r.sqn.linhas.size(), 1u);
  const std::vector<std::string> segunda{"12,00", "3", "4,00", "5,89", "3,4", "16,00", "2", "8,00", "2,00", "10,0"};
  EXPECT_EQ(r.sqn.linhas[0].celulas, segunda);
}

TEST(RodadaMLP, AnoSemDispersao) {
  // Two equal gains: no spread (not the sums' rounding noise), SQN 10; two
  // equal losses: SQN 0; 0.1 + 0.2 twice, whose squares do not add up
  // exactly in binary: still no spread.
  for (const auto& [saida, sqn] : {std::pair{105.0, "10,0"}, std::pair{95.0, "0,0"}, std::pair{100.3, "10,0"}}) {
    EstadoMLP e = Estado({{"05/03/12", 100, saida}, {"06/03/12", 100, saida}});
    OpcoesMLP o;
    const ResultadoRodadaMLP r = RodaMLP(e, o);
    ASSERT_EQ(r.sqn.linhas.size(), 1u);
    EXPECT_EQ(r.sqn.linhas[0].celulas[9], sqn);
    EXPECT_EQ(r.sqn.linhas[0].celulas[8], "0,00");
  }
}

TEST(RodadaMLP, PrevisaoEProbabilidade) {
  // +10, +5, −4, +6 in March 2012, final date 31/03/2012.
  // PulaDepois: trade 2 gets 1, trade 3 gets 2, trade 4 gets −1; the next
  // trade 1 (after a win). Rows −01, 01, 02 with one trade each: the chance
  // of p = 1 is the next row's count over its own: 1 × 100 / 1 = 100 %.
  // Month: the day after 31/03 is in April, so the next trade is number 1
  // of its month; number 1 won once: 100 %. Series number 5 has no row.
  // Non-losing share 3 of 4: 75 %. Probability (100 + 100 + 75) / 3 = 92.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 105}, {"07/03/12", 100, 96},
                        {"08/03/12", 100, 106}});
  OpcoesMLP o;
  o.DataFinal = "31/03/2012";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_EQ(r.PulaDepois, 1);
  EXPECT_EQ(r.PulaAntes, 1);
  EXPECT_NE(r.lblMLP.find("PulaDepois da próxima operação = 1   Chance Acerto: 100 %"), std::string::npos);
  EXPECT_NE(r.lblMLP.find("PulaAntes da próxima operação = 1   Chance Acerto: 100 %"), std::string::npos);
  EXPECT_NE(r.lblMLP.find("Nº Oper Mês da próxima operação = 1   Chance Acerto: 100 %"), std::string::npos);
  EXPECT_NE(r.lblMLP.find("Nº Oper Série da próxima operação = 5"), std::string::npos);
  EXPECT_EQ(r.lblChance, "Próx.Prob.:\r\n92 %");
  EXPECT_EQ(r.corChance, (CorMLP{0, 255, 255}));
  EXPECT_EQ(r.optLP1, "Lucros (75%)");
  EXPECT_EQ(r.optLP2, "Perdas (25%)");
  EXPECT_EQ(r.optLP3, "Empates (0%)");
  EXPECT_DOUBLE_EQ(e.PctAcertoMLP, 75);
  // The period reads " - Até " and the last entry date.
  EXPECT_NE(r.lblMLP.find(" - Até 08-03-12"), std::string::npos);
}

TEST(RodadaMLP, AnoDeUmaOperacao) {
  // One trade in its year: deviation 0, so SQN 999 clamped to 10 for a
  // gain; the mean is the trade itself.
  EstadoMLP e = Estado({{"05/03/12", 100, 104}});
  OpcoesMLP o;
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  ASSERT_EQ(r.sqn.linhas.size(), 1u);
  EXPECT_EQ(r.sqn.linhas[0].celulas[7], "4,00");
  EXPECT_EQ(r.sqn.linhas[0].celulas[9], "10,0");
}

TEST(RodadaMLP, MesDaProximaComDataDeCorte) {
  // Cut at the end of March: the run takes 05/03 and 06/03. The next trade
  // falls on 01/04, a new month: number 1. Reading the day after the
  // strategy's final date (16/04) against the table's last trade (10/04)
  // would keep March's count and say 3.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 105}, {"10/04/12", 100, 90}});
  OpcoesMLP o;
  o.DataCorte = "201203312359";
  o.DataFinal = "15/04/2012";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_NE(r.lblMLP.find("Nº Oper Mês da próxima operação = 1"), std::string::npos);
  EXPECT_NE(r.lblMLP.find(" - CORTA 20120331.2359"), std::string::npos);
}

TEST(RodadaMLP, ContadoresSemNumeroNaoContamDuasVezes) {
  // "Filtros Resumidos": trade numbers stay 0 for the taken trades, but a
  // trade whose adjusted entry never fills still advances them. Trade 1
  // wins (number 0), trade 2 is never filled, trade 3 loses (number 1).
  // Counted once each: 1 win, 1 loss, 50 %; counting element 0 twice for
  // number 0 would give 2 wins of 3, 67 %.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 101}, {"07/03/12", 100, 90}});
  e.ModoDisparo = 1;
  e.TextoMLP = "_E(201203050000)[1]Ma100Mi94_S(201203060000)[1]Ma111Mi99#"
               "_E(201203060000)[2]Ma100Mi99_S(201203070000)[2]Ma101Mi99#"
               "_E(201203070000)[3]Ma100Mi94_S(201203080000)[3]Ma100Mi89#";
  OpcoesMLP o;
  o.chkFiltroResumo = true;
  o.txtAjuste = "5";
  o.txtLoss = "0";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_EQ(r.optLP1, "Lucros (50%)");
}

TEST(RodadaMLP, LossDentroDoAjusteEncerra) {
  EstadoMLP e = Estado({{"05/03/12", 100, 110}});
  OpcoesMLP o;
  o.txtLoss = "5";
  o.txtAjuste = "5";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_TRUE(r.encerradaCedo);
  EXPECT_TRUE(r.tabelas[kTabMes].linhas.empty());
}

TEST(RodadaMLP, StopDaEstrategiaFicaTravado) {
  // Locked on every run, not on every other one: a box typed over between
  // runs gets the strategy's stop back.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}});
  e.LogOperacoes = "X - Op. Comprado\r\nStop Gain: LIGADO (150)\r\n";
  OpcoesMLP o;
  RodaMLP(e, o);
  EXPECT_FALSE(o.txtGainHabilitado);
  EXPECT_EQ(o.txtGain, "150");
  o.txtGain = "55";
  RodaMLP(e, o);
  EXPECT_FALSE(o.txtGainHabilitado);
  EXPECT_EQ(o.txtGain, "150");
}

TEST(RodadaMLP, DataDeCorteForaDoGrafico) {
  // Cut at 06/03/12 23:59: the third trade is left out of the run and of
  // the chart (two points, not three with a last one at 0).
  EstadoMLP e = Estado({{"05/03/12", 100, 110}, {"06/03/12", 100, 96}, {"07/03/12", 100, 150}});
  OpcoesMLP o;
  o.DataCorte = "201203062359";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, 6);
  EXPECT_EQ(r.evolucao.P, 2);
  // The last trade taken in lost: the next trade's PulaAntes is −1.
  EXPECT_EQ(r.PulaAntes, -1);
}

}  // namespace
}  // namespace qv
