// Three ways a day could go wrong around an exit, replayed: a router answer
// that gives no quantity (the money shown must stay in the totals), a sell
// filled after its cancellation wait while the robot's buy is still with
// the router (no second buy), and a buy the router never numbered (its
// record must not reach the router later).
#include <gtest/gtest.h>

#include "posicao_vx.h"

namespace qv::teste {
namespace {

std::vector<OrdemRecebidaVX> Compras(const DiaVX& d) {
  std::vector<OrdemRecebidaVX> v;
  for (const OrdemRecebidaVX& o : d.ordens)
    if (o.compra) v.push_back(o);
  return v;
}

TEST(GuardasSaidaVX, RespostaSemQuantidadeMantemODinheiroNosTotais) {
  DiaLigadoVX d;
  // One of two contracts sold at 125425; then the router reports a status
  // that is no code at all, under which it files no quantity.
  PosicionaVX(d, 5, "VX1N12A10G300", "2", {false, {{"3", "1", ""}, {"3", "1", ""}, {"3", "1", ""}, {"", "", ""}}});
  d.Cotacoes(125325, 125325);
  d.Tique();
  // 1 x (125425 - 125325) x 0.20 = 20.
  EXPECT_EQ(d.R(5).lFinanc, "R$ 20");
  d.Tique(2);
  EXPECT_EQ(d.R(5).lFinanc, "R$ 20");
  EXPECT_EQ(TotaisVX(d), "");
  EXPECT_EQ(d.e.win.Financ, "R$ 20");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// Row 5 on "Pré-Envio" with stop gain 300: its sell waits for a
// cancellation ("7") and is then filled ("4"); its pre-sent buy is never
// acknowledged by the router.
struct PreEnvioCalado : DiaLigadoVX {
  PreEnvioCalado() {
    LinhaRoboVX& r = e.robos[5];
    r.rAjusteS = "Pré-Envio";
    r.rSG = "300";
    RoteiroSaida(5, {true, {}});
    PosicionaVX(*this, 5, "VX1N12A10G300", "2", {false, {{"7", "0", ""}, {"4", "", ""}}});
    Tique(2);
  }
};

TEST(GuardasSaidaVX, VendaExecutadaAposCancelamentoNaoDaSegundaCompra) {
  PreEnvioCalado d;
  ASSERT_EQ(d.R(5).lStatus, "Gain.C");
  ASSERT_EQ(Compras(d).size(), 1u);
  // The signal buys back: the resting order is released and has to be
  // moved, but it has no number: parked in "Mico.V". Its buy is still the
  // router's, so no reinstatement sends another.
  CompraSinalVX(d, "125300");
  d.Tique(4);
  EXPECT_EQ(d.R(5).lStatus, "Mico.V");
  EXPECT_EQ(Compras(d).size(), 1u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(GuardasSaidaVX, CompraNuncaNumeradaNaoChegaDepoisAoRoteador) {
  DiaLigadoVX d;
  LinhaRoboVX& r = d.e.robos[5];
  r.rAjusteS = "Pré-Envio";
  r.rSG = "300";
  PosicionaVX(d, 5, "VX1N12A10G300", "2");
  // The router's window is gone when the pre-sent buy is written: its
  // record waits in the store.
  d.presenca.janela = false;
  d.Tique();
  ASSERT_EQ(d.R(5).lStatus, "Gain.C");
  ASSERT_EQ(d.RegistrosEsperando(), 1u);
  // The pre-sent order is released (the flag removed from outside) and
  // followed in the book, where nothing knows it: the exit has failed, and
  // its record is withdrawn.
  d.config.Apaga("RoboGrafico", "TimerBloq");
  d.Tique(3);
  EXPECT_EQ(d.R(5).lStatus, "Erro.C");
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
  // The window back, a notice of another robot's record: nothing of row 5.
  d.presenca.janela = true;
  d.Robo(7, "WIN", "1", "VX2N12A0G300");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935") + "#" +
          DiaVX::Item(2, 'V', "125400", "20261215", "1000"));
  d.Tique(2);
  EXPECT_TRUE(Compras(d).empty());
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
