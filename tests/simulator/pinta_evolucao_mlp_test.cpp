// The equity chart drawn from its figures, read back as the canvas calls it
// made: the drawdown bars fill the band under the lowest level in
// proportion to each point's drawdown, none when the curve never falls.
#include "simulator/pinta_evolucao_mlp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas_gravador.h"

namespace qv {
namespace {

// Two points: up to 5, then down to 2 (a drawdown of 3), over a range of 5
// to -1 whose band below the lowest level is 0.2 x 6 = 1.2 high.
FigurasEvolucaoMLP DoisPontos() {
  FigurasEvolucaoMLP f;
  f.P = 2;
  f.Maximo = 5, f.Minimo = -1, f.Total = 2;
  f.esquerda = 0, f.direita = 3, f.topo = 5, f.base = -2.2;
  f.PontoOper = {0, 1, 2};
  f.nivel = {0, 5, 2};
  f.DrawDownPonto = {0, 0, 3};
  f.MaiorDrawDown = 3;
  f.curva = {{0, 0, 1, 5, {0, 255, 0}}, {1, 5, 2, 2, {0, 255, 0}}};
  f.a = 1, f.b = 0.5;
  f.textoMaximo = "5,00", f.textoMinimo = "-1,00", f.textoTotal = "2,00", f.textoDrawDown = "-3,00";
  return f;
}

bool Tem(const CanvasGravador& c, const std::string& chamada) {
  return std::find(c.Chamadas().begin(), c.Chamadas().end(), chamada) != c.Chamadas().end();
}

TEST(PintaEvolucaoMLP, BarrasDeDrawDownNaFaixaDeBaixo) {
  struct Caso {
    double maiorDrawDown;
    std::vector<double> drawDown;
    std::vector<std::string> barras, semBarras;
  };
  const Caso casos[] = {
      // The largest drawdown fills the whole band: -1 - 1.2 = -2.2.
      {3, {0, 0, 3}, {"Linha(1,-1,1,-1,&H0000FF)", "Linha(2,-1,2,-2.2,&H0000FF)"}, {}},
      // Half of it fills half the band.
      {4, {0, 2, 4}, {"Linha(1,-1,1,-1.6,&H0000FF)", "Linha(2,-1,2,-2.2,&H0000FF)"}, {}},
      // A curve that never falls draws no bar at all.
      {0, {0, 0, 0}, {}, {"Linha(1,-1,1,-1,&H0000FF)", "Linha(2,-1,2,-1,&H0000FF)"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.maiorDrawDown);
    FigurasEvolucaoMLP f = DoisPontos();
    f.MaiorDrawDown = c.maiorDrawDown;
    f.DrawDownPonto = c.drawDown;
    CanvasGravador g;
    PintaEvolucaoMLP(g, f);
    for (const std::string& b : c.barras) EXPECT_TRUE(Tem(g, b)) << b << "\n" << g.Texto();
    for (const std::string& b : c.semBarras) EXPECT_FALSE(Tem(g, b)) << b;
  }
}

// The scale runs from the highest level down to the band's bottom, the
// curve keeps its colours, and the regression line is dotted grey from
// point 0 to point P (y = 1 + 0.5 x: from 1 to 2).
TEST(PintaEvolucaoMLP, EscalaCurvaEReta) {
  CanvasGravador g;
  PintaEvolucaoMLP(g, DoisPontos());
  const std::string t = g.Texto();
  EXPECT_TRUE(Tem(g, "DefineEscala(0,5,3,-7.2)")) << t;
  EXPECT_TRUE(Tem(g, "Linha(0,0,1,5,&H00FF00)")) << t;
  EXPECT_TRUE(Tem(g, "Linha(0,-1,2,-1,&HC0C0C0)")) << t;
  const auto pontilhado = std::find(g.Chamadas().begin(), g.Chamadas().end(), "DefineEstiloTraco(Pontilhado)");
  ASSERT_NE(pontilhado, g.Chamadas().end()) << t;
  EXPECT_EQ(*(pontilhado + 1), "Linha(0,1,2,2,&H808080)") << t;
  for (const char* texto : {"Imprime(\"5,00\")", "Imprime(\"-1,00\")", "Imprime(\"2,00\")", "Imprime(\"-3,00\")",
                            "Imprime(\"DrawDown\")"})
    EXPECT_TRUE(Tem(g, texto)) << texto;
}

// Every result 0: the range has no height, and the chart still gets a
// scale of its own instead of a division by zero.
TEST(PintaEvolucaoMLP, FaixaNulaGanhaEscala) {
  FigurasEvolucaoMLP f;
  f.P = 2, f.direita = 3;
  CanvasGravador g;
  PintaEvolucaoMLP(g, f);
  EXPECT_TRUE(Tem(g, "DefineEscala(0,1,3,-2)")) << g.Texto();
}

}  // namespace
}  // namespace qv
