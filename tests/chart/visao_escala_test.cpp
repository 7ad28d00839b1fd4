#include "chart/visao/visao_escala.h"
#include "chart/rotinas_falsas.h"

#include "visao_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::teste {
namespace {

struct ChamadasVisao {
  std::vector<double> pinturas;   // Maximo as the paint received it
  std::vector<int> ponteiros;
};

teste::VisaoFalsa GanchosDe(ChamadasVisao& r) {
  teste::VisaoFalsa g;
  g.f.displayGrap = [&r](double& maximo) { r.pinturas.push_back(maximo); };
  g.f.ponteiroMouse = [&r](int p) { r.ponteiros.push_back(p); };
  return g;
}

struct CasoEscala {
  const char* nome;
  int Co, Cf, volume, maxConta, minConta;
  int coDepois;
  bool zz;
  double maximo, minimo, maxVol;
};

// Range 12..18 over bars 3 to 7 (bar 4's zero low ignored): margin 6 / 50.
const CasoEscala kCasos[] = {
    {"Qtde", 3, 7, 1, 0, 0, 3, false, 18.12, 11.88, 735},
    {"Negocios", 3, 7, 0, 0, 0, 3, false, 18.12, 11.88, 73.5},
    {"Reais", 3, 7, 2, 0, 0, 3, false, 18.12, 11.88, 7350},
    {"NadaEscolhido", 3, 7, -1, 0, 0, 3, false, 18.12, 11.88, 7350},
    {"SemVolume", 3, 7, 3, 0, 0, 3, false, 18.12, 11.88, 0},
    // Bar 4 alone: no low, no volume; the bottom stays at 0.
    {"BarraSemMinimo", 4, 4, 1, 0, 0, 4, false, 14.28, 0, 0},
    // Co 0: the whole series from bar 1.
    {"DesdeOInicio", 0, 10, 1, 0, 0, 1, true, 21.22, 9.78, 1050},
    // Cf past n is kept; bars past n read empty.
    {"CfAlemDeN", 8, 15, 1, 0, 0, 8, false, 21.1, 15.9, 1050},
    // Counted steps: a quarter of the range each, 2 decimals, no margin.
    {"UmPassoAcima", 3, 7, 1, 1, 0, 3, false, 19.5, 11.88, 735},
    {"DoisPassosAbaixo", 3, 7, 1, 0, 2, 3, false, 18.12, 9, 735},
    // Nine steps below would cross 0: the bottom stays at 0.
    {"AbaixoDeZero", 3, 7, 1, 0, 9, 3, false, 18.12, 0, 735},
    // Nothing in view.
    {"Vazio", 8, 5, 1, 0, 0, 8, false, 0, 0, 0},
};

TEST(MaxMin, EscalaDasBarrasVisiveis) {
  for (const CasoEscala& c : kCasos) {
    SCOPED_TRACE(c.nome);
    EstadoJanelaGrafico e = EstadoCom(SerieDez());
    VisaoGrafico& v = e.visao;
    v.Co = c.Co;
    v.Cf = c.Cf;
    v.indiceVolume = c.volume;
    v.MaxConta = c.maxConta;
    v.MinConta = c.minConta;
    ChamadasVisao r;
    MaxMin(e, 0, 0, GanchosDe(r));
    EXPECT_EQ(v.Co, c.coDepois);
    EXPECT_EQ(v.Cf, c.Cf);
    EXPECT_EQ(v.ZZ, c.zz);
    EXPECT_NEAR(v.Maximo, c.maximo, 1e-9);
    EXPECT_NEAR(v.Minimo, c.minimo, 1e-9);
    EXPECT_NEAR(v.MaxVol, c.maxVol, 1e-9);
    const double faixa = v.Maximo - v.Minimo;
    EXPECT_DOUBLE_EQ(v.Fator, faixa > 0 ? 100 / faixa : 100);
    EXPECT_EQ(v.MaxConta, c.maxConta);
    EXPECT_EQ(v.MinConta, c.minConta);
    EXPECT_FALSE(v.InicioEmCurso);
    ASSERT_EQ(r.pinturas.size(), 1u);
    EXPECT_EQ(r.pinturas[0], v.Maximo);
    EXPECT_EQ(r.ponteiros, (std::vector<int>{kPonteiroAmpulheta, kPonteiroPadrao}));
  }
}

TEST(MaxMin, ZZPoeAVisaoNoInicioEOutroCoODesliga) {
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.visao.ZZ = true;
  e.visao.Co = 5;
  e.visao.Cf = 10;
  MaxMin(e, 0, 0, teste::VisaoFalsa{});
  EXPECT_EQ(e.visao.Co, 1);
  EXPECT_TRUE(e.visao.ZZ);
  EXPECT_NEAR(e.visao.Minimo, 9.78, 1e-9);

  e.visao.ZZ = false;
  e.visao.Co = 5;
  MaxMin(e, 0, 0, teste::VisaoFalsa{});
  EXPECT_EQ(e.visao.Co, 5);
  EXPECT_FALSE(e.visao.ZZ);
}

TEST(MaxMin, PassosDeEscalaTiramOPendenteDoOutroLado) {
  struct Caso {
    const char* nome;
    std::vector<int> passos;  // +1 Cima, -1 Baixo
    int maxConta, minConta, cimaBaixo;
    double maximo, minimo;
  };
  const Caso casos[] = {
      {"Cima", {1}, 1, 0, 1, 19.5, 11.88},
      {"CimaCima", {1, 1}, 2, 0, 2, 21, 11.88},
      {"Baixo", {-1}, 0, 1, -1, 18.12, 10.5},
      {"BaixoCima", {-1, 1}, 0, 0, 1, 18.12, 11.88},
      {"CimaBaixo", {1, -1}, 0, 0, -1, 18.12, 11.88},
      // The ninth step down would cross 0: taken back, bottom at 0.
      {"NoveAbaixo", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, 8, -9, 18.12, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EstadoJanelaGrafico e = EstadoCom(SerieDez());
    e.visao.Co = 3;
    e.visao.Cf = 7;
    ChamadasVisao r;
    for (int p : c.passos) MaxMin(e, p > 0 ? -1 : 0, p < 0 ? -1 : 0, GanchosDe(r));
    EXPECT_EQ(e.visao.MaxConta, c.maxConta);
    EXPECT_EQ(e.visao.MinConta, c.minConta);
    EXPECT_EQ(e.visao.CimaBaixo, c.cimaBaixo);
    EXPECT_NEAR(e.visao.Maximo, c.maximo, 1e-9);
    EXPECT_NEAR(e.visao.Minimo, c.minimo, 1e-9);
    EXPECT_EQ(r.pinturas.size(), c.passos.size());
    // A plain rescale keeps the counted steps.
    MaxMin(e, 0, 0, GanchosDe(r));
    EXPECT_EQ(e.visao.MaxConta, c.maxConta);
    EXPECT_EQ(e.visao.MinConta, c.minConta);
    EXPECT_NEAR(e.visao.Maximo, c.maximo, 1e-9);
  }
}

// The paint turns the scale into logarithms itself: the rescale hands it
// prices whatever the log box says, and the paint's own change of Maximo
// (through the reference) stays until the next rescale.
TEST(MaxMin, EscalaLogEmPrecosAPinturaTransforma) {
  for (bool log : {false, true}) {
    EstadoJanelaGrafico e = EstadoCom(SerieDez());
    e.visao.escalaLog = log;
    e.visao.Co = 3;
    e.visao.Cf = 7;
    e.visao.Maximo = 2.9;  // a logarithm left by the previous paint
    double recebido = 0;
    teste::VisaoFalsa g;
    g.f.displayGrap = [&](double& maximo) {
      recebido = maximo;
      if (log) maximo = std::log(maximo);
    };
    MaxMin(e, 0, 0, g);
    EXPECT_NEAR(recebido, 18.12, 1e-9);
    EXPECT_NEAR(e.visao.Maximo, log ? std::log(18.12) : 18.12, 1e-9);
    MaxMin(e, 0, 0, g);
    EXPECT_NEAR(recebido, 18.12, 1e-9);
  }
}

TEST(MaxMin, GraficoComparativoAlargaAVisaoEZeraOsPassos) {
  struct Caso {
    std::optional<int> compara;
    int dias, co;
    std::string zoom;
    int maxConta;
    bool zz;
  };
  const Caso casos[] = {
      {std::nullopt, 5, 5, "5", 2, false},  // not ticked: nothing changes
      {4, 5, 5, "5", 0, false},             // ticked, not wider: counts reset only
      {8, 8, 2, "8", 0, false},
      {20, 20, 1, "20", 0, true},           // wider than the series: from bar 1
  };
  for (const Caso& c : casos) {
    EstadoJanelaGrafico e = EstadoCom(SerieDez());
    e.zoom = "5";
    e.visao.Dias = 5;
    e.visao.Co = 5;
    e.visao.Cf = 10;
    e.visao.MaxConta = 2;
    e.visao.ZZ = c.compara && *c.compara > 5;  // a wider comparison moves even a view from bar 1
    teste::VisaoFalsa g;
    g.f.comparativo = [&] { return c.compara; };
    MaxMin(e, 0, 0, g);
    EXPECT_EQ(e.visao.Dias, c.dias);
    EXPECT_EQ(e.visao.Co, c.co);
    EXPECT_EQ(e.zoom, c.zoom);
    EXPECT_EQ(e.visao.MaxConta, c.maxConta);
    EXPECT_EQ(e.visao.ZZ, c.zz);
  }
}

TEST(MaxMin, FalhaDaPinturaNaoChegaAoChamador) {
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.visao.Co = 3;
  e.visao.Cf = 7;
  ChamadasVisao r;
  teste::VisaoFalsa g = GanchosDe(r);
  g.f.displayGrap = [](double&) { throw std::runtime_error("pintura"); };
  EXPECT_NO_THROW(MaxMin(e, 0, 0, g));
  EXPECT_NEAR(e.visao.Maximo, 18.12, 1e-9);
  EXPECT_EQ(r.ponteiros.back(), kPonteiroPadrao);
}

TEST(MaxMin, SerieLongaAchaOPicoEOFundoDaVisao) {
  SerieBarras s = SerieLonga(2500);
  Barra pico = s.Le(2400);
  pico.max = 500;
  s.Grava(2400, pico);
  Barra fundo = s.Le(2450);
  fundo.min = 1;
  s.Grava(2450, fundo);
  EstadoJanelaGrafico e = EstadoCom(std::move(s));
  e.visao.Co = 2300;
  e.visao.Cf = 2500;
  MaxMin(e, 0, 0, teste::VisaoFalsa{});
  EXPECT_NEAR(e.visao.Maximo, 500 + 499.0 / 50, 1e-9);
  EXPECT_NEAR(e.visao.Minimo, 1 - 499.0 / 50 < 0 ? 0 : 1 - 499.0 / 50, 1e-9);
  // Outside the view the peak does not count.
  e.visao.Co = 1;
  e.visao.Cf = 2000;
  MaxMin(e, 0, 0, teste::VisaoFalsa{});
  EXPECT_LT(e.visao.Maximo, 250);
  EXPECT_GT(e.visao.Minimo, 90);
}

}  // namespace
}  // namespace qv::teste
