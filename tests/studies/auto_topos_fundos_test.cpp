#include "studies/auto_topos_fundos.h"

#include "pintura_auto.h"
#include "serie_auto.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::N;
using teste::PinturaAuto;

// Lows 10, 9, 9, 8, 7, 6.5, 7, 7.2 with highs one above.
SerieBarras SerieFundo() { return teste::SerieMinimos({10, 9, 9, 8, 7, 6.5, 7, 7.2}); }

TEST(ToposFundos, DeteccaoPorTabela) {
  struct Caso {
    const char* nome;
    SerieBarras serie;
    int T;
    std::vector<TopoFundo> pivos;
  } casos[] = {
      {"fundo com minimas iguais na corrida, confirmado duas barras depois", SerieFundo(), 4, {{true, 6, 8, 6.5}}},
      {"periodo maior que a queda: nada", SerieFundo(), 6, {}},
      {"barra externa vale so como fundo", teste::SerieMinMax({5, 3, 4, 4}, {6, 8, 7, 7}), 0, {{true, 2, 4, 3}}},
      {"topo", teste::SerieMinMax({4, 5, 6, 8, 7, 7.5}, {5, 6, 7, 9, 8, 8.5}), 2, {{false, 4, 6, 9}}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CalculaTopoFundo(c.serie, c.T, 0, c.serie.n()).pivos, c.pivos) << c.nome;
}

TEST(ToposFundos, FormacaoNasDuasUltimasBarras) {
  // T = 0: the forming flags always hold, on both last bars.
  const SerieBarras s = SerieFundo();
  const ResultadoTopoFundo r0 = CalculaTopoFundo(s, 0, 0, 8);
  ASSERT_EQ(r0.formando.size(), 2u);
  EXPECT_EQ(r0.formando[0], (FormacaoTopoFundo{7, true, true}));
  EXPECT_EQ(r0.formando[1], (FormacaoTopoFundo{8, true, true}));
  // T = 2, Cf = 6: the lows fell over the last two steps to bar 6, the highs did not rise.
  const ResultadoTopoFundo r2 = CalculaTopoFundo(s, 2, 0, 6);
  ASSERT_EQ(r2.formando.size(), 2u);
  EXPECT_EQ(r2.formando[1], (FormacaoTopoFundo{6, true, false}));
  // Bars after Cf are never scanned.
  EXPECT_TRUE(CalculaTopoFundo(s, 4, 0, 7).pivos.empty());
}

TEST(ToposFundos, DesenhaElipseLinhaEPrecoNoTemaClaro) {
  PinturaAuto p(SerieFundo(), 0, 8);
  p.config["Pref-Estudos|TopoFundo-1-fVar1"] = "4";
  MarcaTopoFundo(*p.c, p.dados);
  EXPECT_EQ(p.dados.TopFund, 4);
  const double w = 100.0 / 8, y = p.Y(6.5);
  // Candles: the ellipse sits half a slot left of the pivot's right edge.
  const std::string elipse = "Circulo(" + N(6 * w - w / 2) + "," + N(y) + "," + N(2.5 * w) + ",&HC0C0FF,2)";
  const auto& ch = p.Chamadas();
  EXPECT_NE(std::find(ch.begin(), ch.end(), elipse), ch.end());
  EXPECT_NE(std::find(ch.begin(), ch.end(), "Linha(" + N(6 * w) + "," + N(y) + ",100," + N(y) + ",&H0000FF)"),
            ch.end());
  EXPECT_EQ(p.Chamadas("Imprime"), std::vector<std::string>{"Imprime(\"6,50\")"});
  EXPECT_EQ(ch.back(), "DefineCorCaneta(&H000000)");
}

// The price is written as the locale writes numbers: grouped thousands.
TEST(ToposFundos, PrecoComSeparadorDeMilhar) {
  PinturaAuto p(teste::SerieMinimos({95000, 94000, 94000, 93000, 92000, 91530.9, 92000, 92500}), 0, 8);
  p.config["Pref-Estudos|TopoFundo-1-fVar1"] = "4";
  MarcaTopoFundo(*p.c, p.dados);
  EXPECT_EQ(p.Chamadas("Imprime"), std::vector<std::string>{"Imprime(\"91.530,90\")"});
}

TEST(ToposFundos, SemRetasLinhaGraficoETemaEscuro) {
  PinturaAuto p(SerieFundo(), 0, 8);
  p.config["Pref-Estudos|TopoFundo-1-fVar1"] = "4";
  p.config["Pref-Estudos|TopoFundo-Retas"] = "0";
  p.j.controles.optGraf = TipoGrafico::Linha;
  p.j.zqBlack = 0xFFFFFF;
  MarcaTopoFundo(*p.c, p.dados);
  const double w = 100.0 / 8;
  EXPECT_TRUE(p.Chamadas("Linha").empty());
  EXPECT_TRUE(p.Chamadas("Imprime").empty());
  const auto elipses = p.Chamadas("Circulo");
  ASSERT_FALSE(elipses.empty());
  EXPECT_EQ(elipses[0], "Circulo(" + N(6 * w) + "," + N(p.Y(6.5)) + "," + N(2.5 * w) + ",&H000066,2)");
}

TEST(ToposFundos, PeriodoDaConfiguracaoInvalidoMantemOAtual) {
  PinturaAuto p(SerieFundo(), 0, 8);
  p.dados.TopFund = 4;
  p.config["Pref-Estudos|TopoFundo-1-fVar1"] = "quatro";
  MarcaTopoFundo(*p.c, p.dados);
  EXPECT_EQ(p.dados.TopFund, 4);
  EXPECT_EQ(p.gravacoes, 0);  // the paint writes no setting
}

TEST(ToposFundos, EstrategiaCompraNaBarraQueConfirmaOFundo) {
  // A bottom at bar 6 (confirmed at 8) and a top at bar 11 (confirmed at 13).
  const SerieBarras s = teste::SerieMinMax({10, 9, 9, 8, 7, 6.5, 7, 7.2, 8, 9, 10, 9.5, 9},
                                           {11, 10, 10, 9, 8, 7.5, 8, 8.2, 9, 10, 12, 10.5, 10});
  PinturaAuto p(s, 5, 13);
  p.config["Pref-Estudos|TopoFundo-1-fVar1"] = "2";
  ParametrosDe(p.j.partes).MCompVendTopFund = true;
  p.Estrategia();
  MarcaTopoFundo(*p.c, p.dados);
  EXPECT_NE(ListaSinaisDe(p.j.partes).find(p.Item(8, false)), std::string::npos);
  EXPECT_NE(ListaSinaisDe(p.j.partes).find(p.Item(13, true)), std::string::npos);
  // Nothing is dated before its confirmation.
  EXPECT_EQ(ListaSinaisDe(p.j.partes).find(p.Item(6, false)), std::string::npos);
}

}  // namespace
}  // namespace qv
