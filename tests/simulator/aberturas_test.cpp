// The opens of the chart's bars in a run: a bar that gaps through the loss
// stop fills at its open; a bar missing from the chart, or a trade of an
// opened package, keeps the bar's price nearest the stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operacoes_teste.h"
#include "simulator/nucleo/aberturas_mlp.h"
#include "simulator/nucleo/carga_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace qv {
namespace {

using teste_mlp::Estado;

TEST(AberturasMLP, SaltoPeloStopNaAbertura) {
  // A bought trade entered at 100 with a loss stop of 3 (level 97). Its
  // second bar trades wholly below the level (high 96, low 92); the exit
  // bar would have closed it at +10.
  const std::string diario = "_E(20120305)[1]Ma100Mi100_M(20120306)[1]Ma96Mi92_S(20120307)[1]Ma111Mi99#";
  const std::string intra =
      "_E(201203051000)[7]Ma100Mi100_M(201203051005)[7]Ma96Mi92_S(201203051010)[7]Ma111Mi99#";
  const struct {
    const char* nome;
    const char* data;
    const std::string* texto;
    std::vector<BarraGraficoMLP> grafico;
    double total;
    const char* simboloGrafico = "PETR4";  // the trade's is PETR4
  } casos[] = {
      // Opened at 95, below the level: filled there, 95 − 100.
      {"diario com abertura", "05/03/12", &diario, {{20120305, 0, 100}, {20120306, 0, 95}, {20120307, 0, 100}}, -5},
      // The same day's bar is not on the chart: the high, 96, nearest 97.
      {"diario sem a barra", "05/03/12", &diario, {{20120305, 0, 100}, {20120307, 0, 100}}, -4},
      // No chart at all: the nearest-price rule.
      {"sem grafico", "05/03/12", &diario, {}, -4},
      // An intraday bar matched by day and minute (10:05:00): its open, 94.
      {"intradiario", "05/03/12 10:00", &intra, {{20120305, 100000, 100}, {20120305, 100500, 94}}, -6},
      // A bar of another minute is no match.
      {"intradiario outro minuto", "05/03/12 10:00", &intra, {{20120305, 100600, 94}}, -4},
      // A daily stamp never takes an intraday bar of that day.
      {"diario contra intradiario", "05/03/12", &diario, {{20120306, 93000, 95}}, -4},
      // A list search's trade on a symbol the chart does not show.
      {"outro ativo", "05/03/12", &diario, {{20120306, 0, 95}}, -4, "VALE3"},
  };
  for (const auto& c : casos) {
    EstadoMLP e = Estado({{c.data, 100, 110}});
    e.TextoMLP = *c.texto;
    e.ModoDisparo = 1;
    PreencheAberturasMLP(e, c.simboloGrafico, c.grafico);
    OpcoesMLP o;
    o.txtLoss = "3";
    EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, c.total) << c.nome;
  }
}

TEST(AberturasMLP, AberturaDentroDaBarraFicaNoNivel) {
  // The bar opens at 98, above the level 97, and falls through it to 92:
  // the stop fills at its own level, −3, whatever the open.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}});
  e.TextoMLP = "_E(20120305)[1]Ma100Mi100_M(20120306)[1]Ma99Mi92_S(20120307)[1]Ma111Mi99#";
  e.ModoDisparo = 1;
  PreencheAberturasMLP(e, "PETR4", {{20120306, 0, 98}});
  OpcoesMLP o;
  o.txtLoss = "3";
  EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, -3);
}

TEST(AberturasMLP, AberturasDepoisDeUmaRodadaValemNaSeguinte) {
  // A run made before the opens were known keeps no stale bars.
  EstadoMLP e = Estado({{"05/03/12", 100, 110}});
  e.TextoMLP = "_E(20120305)[1]Ma100Mi100_M(20120306)[1]Ma96Mi92_S(20120307)[1]Ma111Mi99#";
  e.ModoDisparo = 1;
  OpcoesMLP o;
  o.txtLoss = "3";
  EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, -4);
  PreencheAberturasMLP(e, "PETR4", {{20120306, 0, 95}});
  EXPECT_DOUBLE_EQ(RodaMLP(e, o).Total, -5);
}

TEST(AberturasMLP, OperacoesDoPacoteFicamComOPrecoMaisProximo) {
  // A package trade and the back-test's trade on the same days and bars:
  // only the back-test's trade is on the chart, so only it fills at the
  // open (−5); the package's fills at its bar's high (−4).
  const std::string s = "\xC3\xB1";
  EntradaCargaMLP c;
  c.ModoMLP = true;
  LinhaTabOperMLP t;
  t[0] = t[2] = "05/03/12 10:00", t[1] = "100", t[3] = "110", t[8] = "WINJ12";
  c.TabOperMLP = {t};
  c.textoArquivo = "_E(201203051000)[7]Ma100Mi100_M(201203051005)[7]Ma96Mi92_S(201203051010)[7]Ma111Mi99#";
  c.SecoesMLP[1] = "_E(20120305)[1]Ma100Mi100_M(20120306)[1]Ma96Mi92_S(20120307)[1]Ma111Mi99#";
  c.SecoesMLP[2] = "0|1|0||1";
  const char* colunas[9] = {"05/03/12", "100", "05/03/12", "110", "", "0", "", "0", "WINJ12"};
  for (int k = 0; k < 9; ++k) c.SecoesMLP[static_cast<size_t>(k + 4)] = s + colunas[k] + s;
  EstadoMLP e;
  CarregaMLP(c, e);
  ASSERT_EQ(e.TabOperMLP.size(), 2u);
  PreencheAberturasMLP(e, "WINJ12", {{20120306, 0, 95}, {20120305, 100500, 95}});
  OpcoesMLP o;
  o.txtLoss = "3";
  const ResultadoRodadaMLP r = RodaMLP(e, o);
  EXPECT_DOUBLE_EQ(r.Total, -9);
  ASSERT_EQ(r.Acumulado.size(), 2u);
  EXPECT_DOUBLE_EQ(r.Acumulado[0], -4);
}

}  // namespace
}  // namespace qv
