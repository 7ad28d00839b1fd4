// The equity figures against a plain computation written here: R² as the
// squared correlation of the points with their index, the largest drawdown
// as the largest fall below the running high starting from 0.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "simulator/nucleo/evolucao_mlp.h"

namespace qv {
namespace {

TEST(EvolucaoMLP, R2EDrawDownContraContaSimples) {
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> passo(-30, 40);
  for (int caso = 0; caso < 20; ++caso) {
    std::vector<double> acum;
    std::vector<bool> mostrada;
    std::vector<std::string> datas;
    double y = 0;
    for (int i = 0; i < 50; ++i) {
      const bool fora = i % 7 == 3;  // excluded: adds 0, not charted
      if (!fora) y += std::round(passo(gerador) * 100) / 100;
      acum.push_back(y);
      mostrada.push_back(!fora);
      datas.push_back(i < 25 ? "05/03/12" : "05/03/13");
    }
    double maximo = 0, minimo = 1e9;
    for (double v : acum) maximo = std::max(maximo, v), minimo = std::min(minimo, v);
    const FigurasEvolucaoMLP f = DesenhaEvolucaoMLP(acum, mostrada, datas, maximo, minimo, y);
    // Plain R²: correlation squared over the charted points.
    std::vector<double> xs, ys;
    for (size_t i = 0; i < acum.size(); ++i)
      if (mostrada[i]) xs.push_back(static_cast<double>(xs.size() + 1)), ys.push_back(acum[i]);
    const double n = static_cast<double>(xs.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < xs.size(); ++i) mx += xs[i] / n, my += ys[i] / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < xs.size(); ++i)
      sxy += (xs[i] - mx) * (ys[i] - my), sxx += (xs[i] - mx) * (xs[i] - mx), syy += (ys[i] - my) * (ys[i] - my);
    EXPECT_NEAR(f.r2, sxy * sxy / (sxx * syy), 1e-9);
    EXPECT_NEAR(f.b, sxy / sxx, 1e-9);
    double pico = 0, dd = 0;
    for (double v : acum) pico = std::max(pico, v), dd = std::max(dd, pico - v);
    EXPECT_NEAR(f.MaiorDrawDown, dd, 1e-9);
    EXPECT_EQ(f.P, static_cast<int>(xs.size()));
    ASSERT_EQ(f.anos.size(), 1u);
    EXPECT_EQ(f.anos[0].ano, 2013);
  }
}

TEST(EvolucaoMLP, PerdaNaAberturaContaNoDrawDown) {
  // −50, then −20, +30: measured from the starting level 0 the largest
  // drawdown is 50 (taking the first trade as the first high would say 0).
  const FigurasEvolucaoMLP f =
      DesenhaEvolucaoMLP({-50, -20, 30}, {true, true, true}, {"01/02/12", "02/02/12", "03/02/12"}, 30, -50, 30);
  EXPECT_DOUBLE_EQ(f.MaiorDrawDown, 50);
  EXPECT_EQ(f.textoDrawDown, "-50,00");
}

TEST(EvolucaoMLP, SemRegressaoComPoucosPontosOuCurvaPlana) {
  // One point, or a flat curve: no line, R² 0 (no division by a zero spread).
  for (const std::vector<double>& acum : {std::vector<double>{5}, std::vector<double>{5, 5, 5}}) {
    const std::vector<bool> mostrada(acum.size(), true);
    const std::vector<std::string> datas(acum.size(), "01/02/12");
    const FigurasEvolucaoMLP f = DesenhaEvolucaoMLP(acum, mostrada, datas, 5, 5, 5);
    EXPECT_FALSE(f.temRegressao);
    EXPECT_EQ(f.r2, 0);
    EXPECT_EQ(f.R2Evolucao, 0);
    // No height: a scale of one unit each side, never top equal to bottom.
    EXPECT_DOUBLE_EQ(f.topo, 6);
    EXPECT_DOUBLE_EQ(f.base, 4);
  }
  // A falling total gives a negative R².
  const FigurasEvolucaoMLP g = DesenhaEvolucaoMLP({-1, -2, -3}, {true, true, true},
                                                  {"01/02/12", "02/02/12", "03/02/12"}, 0, -3, -3);
  EXPECT_DOUBLE_EQ(g.R2Evolucao, -1);
}

TEST(EvolucaoMLP, LeituraSobOPonteiro) {
  // Points 1 to 3 at 10, 4, 12; highest 12, lowest 4, range 8, bottom
  // 4 − 1.6 = 2.4; drawdown at point 2 is 6. X = 2.5 reads point 2 (half to
  // even); Y = 8 lies over the curve. 06/03/2012 was a Tuesday: 3.
  const std::vector<std::string> datas{"05/03/12", "06/03/12", "07/03/12"};
  const FigurasEvolucaoMLP f = DesenhaEvolucaoMLP({10, 4, 12}, {true, true, true}, datas, 12, 4, 12);
  EXPECT_EQ(LeituraEvolucaoMLP(f, datas, 2.5, 8, 2), "8,00\r\n\r\nTotal = 4,00\r\nDrawDown = -6,00\r\n3ª - 06/03/12");
  // In the drawdown zone (Y = 3 ≤ the lowest): −(3 × 6) ÷ 2.4 = −7.5. X = 3.5
  // reads point 4, which does not exist: no readout.
  EXPECT_EQ(LeituraEvolucaoMLP(f, datas, 1, 3, 1).substr(0, 4), "-7,5");
  EXPECT_EQ(LeituraEvolucaoMLP(f, datas, 3.5, 8, 2), "");
}

}  // namespace
}  // namespace qv
