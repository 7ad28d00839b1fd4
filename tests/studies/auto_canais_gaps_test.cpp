#include "studies/auto_canais.h"
#include "studies/auto_gaps.h"

#include "pintura_auto.h"
#include "serie_auto.h"

#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>

#include <numeric>
#include <utility>
#include <vector>

namespace qv {
namespace {

using teste::N;
using teste::PinturaAuto;
using teste::SerieFechamentos;

// Closes rising by 1 from 10 for `sobe` bars, then falling by 1 for `desce` bars.
std::vector<double> SobeDesce(int sobe, int desce) {
  std::vector<double> f;
  for (int k = 0; k < sobe; ++k) f.push_back(10 + k);
  for (int k = 1; k <= desce; ++k) f.push_back(10 + sobe - 1 - k);
  return f;
}

std::vector<std::pair<int, int>> Segmentos(const std::vector<CanalAuto>& canais) {
  std::vector<std::pair<int, int>> r;
  for (const CanalAuto& c : canais) r.push_back({c.s, c.e});
  return r;
}

TEST(CanaisAutomaticos, SegmentosPorTabela) {
  // With period 1 the average is the close itself: it turns where the
  // closes turn.
  struct Caso {
    const char* nome;
    std::vector<double> fech;
    int Co, Cf;
    std::vector<std::pair<int, int>> segmentos;
  } casos[] = {
      {"dez barras desenha, e o ultimo segmento fecha em Cf", SobeDesce(10, 11), 0, 21, {{1, 11}, {11, 21}}},
      {"nove barras nao desenha mas move o inicio", SobeDesce(9, 11), 0, 20, {{10, 20}}},
      {"uma barra visivel", SobeDesce(9, 11), 4, 5, {}},
      {"duas barras visiveis", SobeDesce(9, 11), 4, 6, {}},
      {"trecho plano nao encerra", {10, 11, 12, 13, 13, 13, 13, 14, 15, 16, 17, 18, 15}, 0, 13, {{1, 13}}},
  };
  for (const Caso& c : casos) {
    const SerieBarras s = SerieFechamentos(c.fech);
    EXPECT_EQ(Segmentos(CalculaCanais(s, c.Co, c.Cf, 1)), c.segmentos) << c.nome;
  }
  // All closes 0: the average is 0 and nothing is drawn.
  EXPECT_TRUE(CalculaCanais(SerieFechamentos(std::vector<double>(30, 0.0)), 0, 30, 3).empty());
}

TEST(CanaisAutomaticos, LinhasParalelasAoMaximoEMinimoEAnguloNaEscalaDoPainel) {
  const SerieBarras s = SerieFechamentos(SobeDesce(10, 11));
  const std::vector<CanalAuto> canais = CalculaCanais(s, 0, 21, 1);
  ASSERT_EQ(canais.size(), 2u);
  const CanalAuto& c = canais[0];
  EXPECT_DOUBLE_EQ(c.V, 10);
  EXPECT_DOUBLE_EQ(c.E, 18);
  // Inner highs lie 0.2 over closes that climb faster than the chord.
  EXPECT_NEAR(c.A, 0.2 + (19 - (10 + 0.8 * 9)), 1e-9);
  EXPECT_NEAR(c.B, 0, 1e-9);  // every inner low above the chord: the chord itself
  EXPECT_LT(canais[1].E, canais[1].V);
}

// The label is the angle the upper line makes on the screen: its rise and
// run in pixels, whatever the prices are (an index's thousands of points
// over a few bars once read 90 degrees for any slope). The recording canvas
// is 1000 x 600 pixels over 102 x 122 units.
TEST(CanaisAutomaticos, RotuloDoAnguloComoALinhaApareceNaTela) {
  for (const double escala : {1.0, 1000.0}) {
    std::vector<double> f(21);
    for (int k = 0; k < 21; ++k) f[k] = escala * (10 + k);
    PinturaAuto p(SerieFechamentos(f), 0, 21);
    p.dados.PeriodoCanal = 1;
    TracaCanais(*p.c, p.dados);
    const auto linhas = p.Chamadas("Linha");
    ASSERT_EQ(linhas.size(), 2u);
    const double w = 100.0 / 21;
    const double dx = 20 * w * 1000 / 102;
    const std::vector<CanalAuto> canais = CalculaCanais(p.j.grafico.serie, 0, 21, 1);
    ASSERT_EQ(canais.size(), 1u);
    const CanalAuto& k = canais[0];
    const double dy = (p.Y(k.E + k.A) - p.Y(k.V + k.A)) * 600 / 122;
    const double graus = std::atan(dy / dx) * 180 / 3.14159265358979;
    EXPECT_GT(graus, 10);
    EXPECT_LT(graus, 80);
    const auto textos = p.Chamadas("Imprime");
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0], "Imprime(\"• " + FormataNumero(graus, 0) + "°\")") << escala;
  }
  // A falling channel reads a negative angle.
  PinturaAuto q(SerieFechamentos(SobeDesce(1, 20)), 0, 21);
  q.dados.PeriodoCanal = 1;
  TracaCanais(*q.c, q.dados);
  const auto textos = q.Chamadas("Imprime");
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_NE(textos[0].find("• -"), std::string::npos) << textos[0];
}

TEST(CanaisAutomaticos, PinturaDesenhaRotuloELegenda) {
  std::vector<double> f(21);
  std::iota(f.begin(), f.end(), 10.0);
  PinturaAuto p(SerieFechamentos(f), 0, 21);
  p.dados.PeriodoCanal = 1;
  p.dados.Canal = "antigo";
  TracaCanais(*p.c, p.dados);
  const double w = 100.0 / 21;
  EXPECT_EQ(p.dados.Canal, " - 29,80 / 30,20");
  const auto linhas = p.Chamadas("Linha");
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0], "Linha(" + N(w) + "," + N(p.Y(10.2)) + "," + N(21 * w) + "," + N(p.Y(30.2)) + ")");
  EXPECT_EQ(linhas[1], "Linha(" + N(w) + "," + N(p.Y(9.8)) + "," + N(21 * w) + "," + N(p.Y(29.8)) + ")");
  const auto textos = p.Chamadas("Imprime");
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_EQ(textos[0].rfind("Imprime(\"• ", 0), 0u) << textos[0];
  const auto& ch = p.Chamadas();
  const auto imprime = std::find(ch.begin(), ch.end(), textos[0]);
  EXPECT_EQ(*(imprime - 1), "DefineSublinhado(1)");
  EXPECT_EQ(*(imprime + 2), "DefineSublinhado(0)");
  // A paint whose channel does not reach Cf empties the text; one that
  // draws none leaves it.
  PinturaAuto q(SerieFechamentos(SobeDesce(10, 5)), 0, 15);
  q.dados.PeriodoCanal = 1;
  q.dados.Canal = "antigo";
  TracaCanais(*q.c, q.dados);
  EXPECT_EQ(q.dados.Canal, "");
  PinturaAuto vazio(SerieFechamentos(SobeDesce(5, 3)), 0, 8);
  vazio.dados.PeriodoCanal = 1;
  vazio.dados.Canal = "antigo";
  TracaCanais(*vazio.c, vazio.dados);
  EXPECT_EQ(vazio.dados.Canal, "antigo");
}

TEST(Gaps, DeteccaoPorTabela) {
  using V = std::vector<GapAuto>;
  struct Caso {
    const char* nome;
    std::vector<double> mins, maxs;
    int Co, Cf;
    V gaps;
  } casos[] = {
      {"gap de alta de 0,40: centro meio gap abaixo da maxima", {9.5, 10.4}, {10, 11}, 1, 2, V{{1, true, 9.8}}},
      {"gap de baixa", {9, 7}, {10, 8}, 1, 2, V{{1, false, 9.5}}},
      {"precos iguais nao sao gap", {9, 10, 8}, {10, 11, 10}, 1, 3, V{}},
      {"entre Cf e a barra seguinte nao se marca", {9.5, 10.4}, {10, 11}, 0, 1, V{}},
      {"a barra vazia antes da primeira nao faz gap", {9.5, 9.6}, {10, 10.1}, 0, 2, V{}},
  };
  for (const Caso& c : casos) {
    const V achados = DetectaGaps(teste::SerieMinMax(c.mins, c.maxs), c.Co, c.Cf);
    ASSERT_EQ(achados.size(), c.gaps.size()) << c.nome;
    for (size_t k = 0; k < achados.size(); ++k) {
      EXPECT_EQ(achados[k].barra, c.gaps[k].barra) << c.nome;
      EXPECT_EQ(achados[k].alta, c.gaps[k].alta) << c.nome;
      EXPECT_NEAR(achados[k].centro, c.gaps[k].centro, 1e-9) << c.nome;
    }
  }
}

TEST(Gaps, PinturaMarcaAnelNaDivisaDasBarras) {
  PinturaAuto p(teste::SerieMinMax({9, 9.5, 10.4, 8}, {9.8, 10, 11, 9}), 1, 4);
  MarcaGaps(*p.c, p.c->W);
  const double w = p.c->W;
  EXPECT_EQ(p.Chamadas("Circulo"),
            (std::vector<std::string>{"Circulo(" + N(w) + "," + N(p.Y(9.8)) + "," + N(2.5 * w) + ",&HFF0000,2)",
                                      "Circulo(" + N(2 * w) + "," + N(p.Y(11.1)) + "," + N(2.5 * w) + ",&H0000FF,2)"}));
  const auto& ch = p.Chamadas();
  EXPECT_EQ(ch.front(), "DefineEstiloPreench(Transparente)");
  EXPECT_EQ(ch.back(), "DefineCorCaneta(&H000000)");
}

}  // namespace
}  // namespace qv
