// The day around the robots: the stream going stale and coming back, the
// change of signal day, a restart of the program in the middle of a day.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

TEST(DiaRobosVX, FluxoParadoEVoltando) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique();
  EXPECT_EQ(d.e.VXcon, IndicadorFluxoVX::Fresco);
  // 60 s without a message is still fresh (600 tenths); the next tick is not.
  d.Avanca(60000 - 350);
  d.Tique();
  EXPECT_EQ(d.e.VXcon, IndicadorFluxoVX::Fresco);
  EXPECT_EQ(d.reiniciosTimerSinais, 0);
  d.Tique(3);
  EXPECT_EQ(d.e.VXcon, IndicadorFluxoVX::Parado);
  EXPECT_EQ(d.reiniciosTimerSinais, 3);
  // The robots go on with the last signal state: the entry taken before
  // the stream went quiet is followed to its fill.
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique();
  EXPECT_EQ(d.e.VXcon, IndicadorFluxoVX::Fresco);
  EXPECT_EQ(d.reiniciosTimerSinais, 3);
  EXPECT_EQ(d.ordens.size(), 1u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(DiaRobosVX, MudancaDeDiaComManhaSemVendas) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
  d.Tique(2);
  ASSERT_EQ(d.ordens.size(), 1u);
  EXPECT_EQ(d.e.DiaSinal, "20261215");
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  // The next morning the stream carries the suffix before any sell record:
  // the signal day stays, so the first sell record of the new day resets.
  d.relogio.Define({2026, 12, 16, 9, 1, 0, 0});
  d.Cotacoes(125500, 125500);
  d.Sinal("Z26#");
  d.Tique(3);
  EXPECT_EQ(d.e.DiaSinal, "20261215");
  EXPECT_EQ(d.ordens.size(), 1u);
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125500", "20261216", "0935"));
  d.Tique();
  EXPECT_EQ(d.e.DiaSinal, "20261216");
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].chave, "0V#VX1N16A0G900-0@16/12/2026");
  EXPECT_EQ(d.ordens[1].precoCentavos, "12550000");
  d.Tique();
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(DiaRobosVX, ReinicioDiarioApagaRegistrosDeOntem) {
  DiaVX d;
  d.Liga();
  d.presenca.janela = false;  // the router's window is gone: the record waits
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
  d.Tique();
  EXPECT_EQ(d.RegistrosEsperando(), 1u);
  d.Tique();
  // No acknowledgement: the entry failed, and its record is withdrawn so a
  // later notice cannot place it for a robot that no longer follows it.
  EXPECT_EQ(d.R(0).lStatus, "Erro.V");
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(DiaRobosVX, ReinicioDoProgramaNoMesmoDia) {
  struct Caso {
    const char* nome;
    RoteiroVX roteiro;
    std::string statusAntes, statusDepois;
  };
  const Caso casos[] = {
      {"executada", {false, {{"4", "", ""}}}, "Ativo", "Ativo"},
      {"no livro", {false, {{"1", "0", ""}}}, "Book.V", "Book.V"},
      {"recusada", {false, {{"9", "0", ""}}}, "Erro.V", "Erro.V"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaVX antes;
    antes.Liga();
    antes.Robo(4, "IND", "1", "VX2N16A0G900");
    antes.Roteiro(4, k.roteiro);
    antes.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935"));
    antes.Tique(2);
    ASSERT_EQ(antes.ordens.size(), 1u);
    EXPECT_EQ(antes.R(4).lStatus, k.statusAntes);

    // kill -9: the window's state is gone; the settings store stays. The
    // user opens the manager, its layout brings the robot back, the day's
    // stamps are read back, and the manager is switched on again.
    DiaVX depois({2026, 12, 15, 11, 0, 0, 0});
    depois.config = antes.config;
    depois.Cotacoes(125400, 125400);
    depois.Robo(4, "IND", "1", "VX2N16A0G900");
    RecuperaDiaRobosVX(depois.e, depois.config, "15/12/2026");
    depois.Liga();
    depois.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935"));
    depois.Tique(4);
    EXPECT_TRUE(depois.ordens.empty());
    EXPECT_EQ(depois.RegistrosEsperando(), 0u);
    EXPECT_EQ(depois.R(4).lStatus, k.statusDepois);
    if (k.statusAntes == "Ativo") {
      EXPECT_EQ(depois.R(4).venda.num, "1001");
      EXPECT_EQ(depois.R(4).venda.exec, "1");
      EXPECT_EQ(depois.e.ind.Vend, "1");
    }
    EXPECT_TRUE(depois.violacoes.empty()) << depois.violacoes.front();
  }
}

TEST(DiaRobosVX, DesligadoNadaSaiEPassoSoMudaOCabecalho) {
  DiaVX d;
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
  d.e.ZeradoRemoto = true;
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "OFF");
  EXPECT_EQ(d.e.lblControlRobos, "ZERADO VIA BRENQUIL");
  EXPECT_TRUE(d.e.cabecalhoVermelho);
  EXPECT_TRUE(d.ordens.empty());
  EXPECT_TRUE(d.comandos.empty());
}

TEST(DiaRobosVX, SemRobosDesligaSozinho) {
  DiaVX d;
  d.Liga();
  ASSERT_EQ(d.e.lblON, kVXLigado);
  d.Tique();
  EXPECT_EQ(d.e.lblON, kVXDesligado);
  EXPECT_EQ(d.e.cmdON, kLigarVX);
  ASSERT_EQ(d.arquivos.size(), 2u);
  EXPECT_NE(d.arquivos[1].caminho.find("Robô Varelux Desligado "), std::string::npos);
}

}  // namespace
}  // namespace qv::teste
