// The robot engine on a machine in another zone: its day, its hours, its
// stamps and its folders follow the exchange's clock.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "support/fuso_maquina.h"

namespace qv::teste {
namespace {

// 15:30 UTC on the 15th is 12:30 in Sao Paulo and already 00:30 of the
// 16th in Tokyo, where the machine is: the entry belongs to the 15th.
// At 11:30 UTC of the 16th (08:30 in Sao Paulo, 20:30 in Tokyo) the stream
// still gives no suffix: the day before is left on screen before 09:00 of
// the exchange, so the daily reset runs (on the machine's clock, 20:30,
// it would not).
TEST(RelogioBolsaVX, DiaEmOutroFusoSegueABolsa) {
  FusoDaMaquina toquio("Asia/Tokyo");
  DiaVX d({2026, 12, 15, 15, 30, 0, 0}, true);
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "1225"));
  d.Tique(2);
  EXPECT_EQ(d.e.VXcon, IndicadorFluxoVX::Fresco);
  EXPECT_EQ(d.e.DataHoje, "15/12/2026");
  ASSERT_EQ(d.ordens.size(), 1u);
  EXPECT_EQ(d.ordens[0].chave, "0V#VX1N16A0G900-0@15/12/2026");
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  ASSERT_FALSE(d.arquivos.empty());
  EXPECT_NE(d.arquivos[0].caminho.find("/Ordens/Robo/20261215/Robô Varelux Ligado 15-12-2026 12.30.00 "),
            std::string::npos)
      << d.arquivos[0].caminho;
  EXPECT_EQ(d.e.win.hora, "12:30:00");

  d.relogio.Define({2026, 12, 16, 11, 30, 0, 0});
  d.Sinal("#");
  d.Tique();
  EXPECT_EQ(d.e.DiaSinal, "");
  // Put back to "OFF" and armed again by the same tick's pass, on a new day.
  EXPECT_EQ(d.R(0).lStatus, "Pronto");
  EXPECT_EQ(d.R(0).venda.num, "");
  EXPECT_EQ(d.e.DataHoje, "16/12/2026");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
