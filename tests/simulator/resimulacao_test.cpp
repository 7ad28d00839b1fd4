// One trade re-simulated bar by bar, each case worked by hand from the
// rules of the stops: a stop fills at its own level; the loss is tested
// before the gain on the same bar; an adjusted entry fills only when a bar
// trades strictly past it, and a target reached before it leaves the trade
// out; the cost comes off every trade that gets a value. Prices in points,
// exact to 1e-9.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulator/nucleo/rodada_mlp.h"

namespace qv {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Caso {
  const char* nome;
  double entrada, saida;
  std::vector<BarraMLP> barras;  // the entry bar first
  StopsMLP s;
  double resultado;
  bool tomada = true, excluida = false;
};

StopsMLP S(double G, double L, double A = 0, double GF = 0, double LF = 0, double C = 0, bool vendido = false,
           bool pula = false) {
  StopsMLP s;
  s.G = G, s.L = L, s.A = A, s.GF = GF, s.LF = LF, s.C = C, s.vendido = vendido, s.pulaPrimeira = pula;
  return s;
}

TEST(ReSimulacaoMLP, CasosTrabalhados) {
  const Caso casos[] = {
      // No stop at all: exit − entry = 108 − 100.
      {"sem stops", 100, 108, {{101, 99}, {110, 95}}, S(0, 0), 8},
      // Gain 5: the second bar's high 106 ≥ 105 closes at +5.
      {"stop gain", 100, 90, {{101, 99}, {106, 98}}, S(5, 0), 5},
      // Loss 3: low 96.5 ≤ 97 closes at −3.
      {"stop loss", 100, 110, {{101, 99}, {104, 96.5}}, S(0, 3), -3},
      // Touching exactly: 100 − 97 = 3 ≥ 3, inclusive.
      {"stop loss exato", 100, 110, {{101, 99}, {104, 97}}, S(0, 3), -3},
      // Both reached on one bar: the loss wins, −4.
      {"perda antes do ganho na barra", 100, 110, {{100, 100}, {106, 95}}, S(5, 4), -4},
      // Sold: loss when high − P ≥ 2 (102.5 − 100), −2.
      {"vendido stop loss", 100, 90, {{100, 100}, {102.5, 99}}, S(0, 2, 0, 0, 0, 0, true), -2},
      // Sold gain: P − low = 100 − 93 = 7 ≥ 6: +6.
      {"vendido stop gain", 100, 90, {{100, 100}, {101, 93}}, S(6, 0, 0, 0, 0, 0, true), 6},
      // Adjustment 5, loss 10, gain 20 (the Part's own case): the low 94
      // fills at 95; l = 10 − 5 = 5 (stop 90), g = 20 + 5 = 25 (target 120);
      // the next bar's high 121 closes at +25.
      {"ajuste preenchido e alvo", 100, 100, {{100, 99}, {99, 94}, {121, 100}}, S(20, 10, 5), 25},
      // The same, then the low 89 hits the stop at 90: −5.
      {"ajuste preenchido e stop", 100, 100, {{100, 99}, {99, 94}, {100, 89}}, S(20, 10, 5), -5},
      // A low of exactly 95 does not fill (strictly below): not taken.
      {"ajuste no nível não preenche", 100, 100, {{100, 99}, {101, 95}}, S(20, 10, 5), 0, false},
      // The target (120 = entry + G) reached before the fill: left out.
      {"alvo antes do ajuste", 100, 100, {{100, 99}, {120, 96}}, S(20, 10, 5), 0, true, true},
      // Filled at 95, no stop reached: exit 104 − 95 = 9.
      {"ajuste ao preço de saída", 100, 104, {{100, 99}, {99, 94}, {101, 96}}, S(20, 10, 5), 9},
      // G = 0 with GF = 3: the adjusted gain acts alone: +3.
      {"gain ajustado sozinho", 100, 90, {{100, 100}, {103.5, 99}}, S(0, 0, 0, 3), 3},
      // L = 8 and LF = 2: l = 8 > 2 so l = 2: the low 97.9 closes at −2.
      {"loss ajustado mais apertado", 100, 110, {{100, 100}, {101, 97.9}}, S(0, 8, 0, 0, 2), -2},
      // Cost 0.5 off the stop's −3: −3.5.
      {"custo", 100, 110, {{100, 100}, {101, 96}}, S(0, 3, 0, 0, 0, 0.5), -3.5},
      // A negative cost raises the result: 8 + 2.
      {"custo negativo", 100, 108, {}, S(0, 0, 0, 0, 0, -2), 10},
      // The entry bar passed over (immediate trigger): its low 90 is not
      // tested; the next bar ends at the exit: 104 − 100.
      {"barra de entrada não testada", 100, 104, {{100, 90}, {105, 99}}, S(0, 3, 0, 0, 0, 0, false, true), 4},
      // A gap through the stop fills at the open: stop 97, the bar opens at
      // 94: 94 − 100 = −6.
      {"salto pela perda na abertura", 100, 110, {{100, 100}, {95, 92, 94}}, S(0, 3), -6},
      // A gap through the target: target 105, opens at 108: +8.
      {"salto pelo ganho na abertura", 100, 90, {{100, 100}, {109, 107, 108}}, S(5, 0), 8},
      // No open in the records: a bar wholly below the stop (high 95 < 97)
      // fills at its high, the nearest price to its open: −5.
      {"salto sem abertura", 100, 110, {{100, 100}, {95, 92}}, S(0, 3), -5},
      // An unreadable low never reaches the stop: the exit decides, +10.
      {"mínima ilegível", 100, 110, {{100, 100}, {101, NaN}}, S(0, 3), 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ReSimulacaoMLP r = ReSimulaOperacaoMLP(c.entrada, c.saida, c.barras.data(), c.barras.size(), c.s);
    EXPECT_NEAR(r.resultado, c.resultado, 1e-9);
    EXPECT_EQ(r.tomada, c.tomada);
    EXPECT_EQ(r.excluida, c.excluida);
  }
}

TEST(ReSimulacaoMLP, BarrasLidas) {
  const std::vector<BarraMLP> barras{{100, 100}, {101, 99}, {106, 98}, {110, 90}};
  // The gain of 5 closes on the third bar: three bars read.
  EXPECT_EQ(ReSimulaOperacaoMLP(100, 90, barras.data(), barras.size(), S(5, 0)).lidos, 3u);
  // No stop typed: no bar is read.
  EXPECT_EQ(ReSimulaOperacaoMLP(100, 90, barras.data(), barras.size(), S(0, 0)).lidos, 0u);
  // Stops never reached: every bar.
  EXPECT_EQ(ReSimulaOperacaoMLP(100, 90, barras.data(), barras.size(), S(50, 50)).lidos, 4u);
}

TEST(ReSimulacaoMLP, SemValorSemPrecos) {
  const std::vector<BarraMLP> barras{{101, 99}};
  // An exit that does not read, with no stop reached: no value.
  EXPECT_EQ(ReSimulaOperacaoMLP(100, NaN, barras.data(), 1, S(50, 50)).resultado, kMarcaMLP);
  // An entry that does not read: no value, not the exit price.
  EXPECT_EQ(ReSimulaOperacaoMLP(NaN, 110, barras.data(), 1, S(0, 0)).resultado, kMarcaMLP);
}

}  // namespace
}  // namespace qv
