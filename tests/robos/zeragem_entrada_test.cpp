// After a remote zeroing a new sell signal brings no entry: the robot
// waiting for its signal stays ready, sends nothing and raises no error,
// while the exits of the zeroing still go out.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

TEST(ZeragemEntradaVX, SinalDepoisDaZeragemNaoEntraNemAcusaErro) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Robo(1, "IND", "1", "VX2N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique(2);
  ASSERT_EQ(d.R(0).lStatus, "Ativo");
  d.relogio.Define({2026, 12, 15, 14, 5, 7, 0});
  d.Cotacoes(125300, 125350);
  d.Tique();
  d.Monitor("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nZeraVX\r\n");
  ASSERT_TRUE(d.e.ZeradoRemoto);
  const size_t arquivos = d.arquivos.size(), emails = d.emails.size();
  // Variant 2 sells after the zeroing; robot 1 (IND, variant 2) waits for
  // exactly that signal.
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930") + "#" +
          DiaVX::Item(2, 'V', "125300", "20261215", "1406"));
  d.Tique(6);
  EXPECT_EQ(d.e.variantes[2].PrecoSinalV, "125300");
  EXPECT_EQ(d.R(1).lStatus, "Pronto");
  EXPECT_EQ(d.R(1).lCyborg, "...");
  EXPECT_EQ(d.R(1).DataEntrada, "");
  // Only robot 0's exit went out; no error log, no e-mail for robot 1.
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].linha, 0);
  EXPECT_TRUE(d.ordens[1].compra);
  for (size_t k = arquivos; k < d.arquivos.size(); ++k)
    EXPECT_EQ(d.arquivos[k].caminho.find("ERRO("), std::string::npos) << d.arquivos[k].caminho;
  EXPECT_EQ(d.emails.size(), emails);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// A robot already handed to the entry record when the zeroing comes (its
// status "Envio.V" set by the new-entry check or the entry timer) is
// turned back to ready the same way.
TEST(ZeragemEntradaVX, EntradaDecididaNaoSaiDepoisDaZeragem) {
  DiaVX d;
  d.Liga();
  d.Robo(1, "IND", "1", "VX2N16A0G900");
  d.Tique();
  d.Monitor("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nZeraVX\r\n");
  d.e.robos[1].lStatus = "Envio.V";
  d.e.robos[1].tagStatus = "2";
  d.Tique(3);
  EXPECT_EQ(d.R(1).lStatus, "Pronto");
  EXPECT_TRUE(d.ordens.empty());
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
  EXPECT_TRUE(d.emails.empty());
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
