// A partly filled entry that exits, and the rest of its sell filling
// later: the resting buy is raised to the new fill, or a done buy is
// followed by a further one for the difference; the robot is closed only
// once everything sold is bought back, and its money and counters follow
// the real quantities.
#include <gtest/gtest.h>

#include "posicao_vx.h"

namespace qv::teste {
namespace {

const std::string kChaveCompraResto5 = "5C#VX1N12A10G300-5@15/12/2026";

// Row 5 sells 3 contracts at 125425 (R5(125437) - 10) and the router fills
// 1 of them; the signal buys at 125137, so the exit buys that 1 contract at
// R5(125137) = 125135.
struct Parcial : DiaLigadoVX {
  explicit Parcial(const RoteiroVX& saida) {
    RoteiroSaida(5, saida);
    PosicionaVX(*this, 5, "VX1N12A10G300", "3", {false, {{"3", "1", ""}}});
    CompraSinalVX(*this, "125137");
    Tique();
  }
  // The router fills the rest of the sell (order 1001) at the same price.
  void VendaCompleta() {
    config.Grava("GetExecStatus", "1001", "Status", "4");
    config.Grava("GetExec", "1001", "4", "12542500");
    config.Grava("GetExecQt", "1001", "4", "3");
  }
};

TEST(RestoVendaVX, CompraNoLivroSobeParaONovoExecutado) {
  // The buy rests unfilled ("1"), then fills whatever it is asked.
  Parcial d({false, {{"1", "0", ""}}});
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].qtde, "1");
  d.Tique();
  ASSERT_EQ(d.R(5).lStatus, "Book.C");
  EXPECT_TRUE(AlteracoesVX(d).empty());
  d.VendaCompleta();
  d.Tique();
  // The resting buy (1002) is raised to the 3 contracts sold, at its own
  // price; once, however many passes follow.
  auto alteracoes = AlteracoesVX(d);
  ASSERT_EQ(alteracoes.size(), 1u);
  EXPECT_EQ(alteracoes[0].texto,
            std::string("A ") + kDigestTesteVX + " A\r\nNro: 1002\r\nPreço: 12513500\r\nQtde: 3\r\nStatus: 1  ");
  EXPECT_EQ(d.R(5).lStatus, "Book.C");
  EXPECT_EQ(d.e.win.Vend, "3");
  d.Tique(3);
  EXPECT_EQ(AlteracoesVX(d).size(), 1u);
  // The router applies it: the buy fills 3 at 125135. Closed:
  // 3 x (125425 - 125135) x 0.2 = 174.
  d.config.Grava("GetExecStatus", "1002", "Status", "4");
  d.config.Grava("GetExec", "1002", "4", "12513500");
  d.config.Grava("GetExecQt", "1002", "4", "3");
  d.Tique(2);
  EXPECT_EQ(d.R(5).lStatus, "Fora");
  EXPECT_EQ(d.R(5).lFinanc, "R$ 174");
  EXPECT_EQ(d.e.win.Vend, "0");
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(SaldoVX(d), "");
  EXPECT_EQ(TotaisVX(d), "");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(RestoVendaVX, CompraFeitaECompletadaPelaDiferenca) {
  // The first buy fills its 1 contract at its own price; the further one
  // fills at 125150. Under the shield both buys go 30 points above the
  // exit's 125135: 125165.
  struct Caso {
    int escudo;
    std::string preco, aberto, fechado1, fechado;
  };
  // Closed 1 x (125425 - 125135) x 0.2 = 58 (shield: 260 x 0.2 = 52); open
  // money once the rest is sold: that plus 2 x (125425 - 125400) x 0.2 =
  // 10; closed at the end: plus 2 x (125425 - 125150) x 0.2 = 110.
  const Caso casos[] = {{0, "12513500", "R$ 68", "R$ 58", "R$ 168"}, {1, "12516500", "R$ 62", "R$ 52", "R$ 162"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.escudo);
    DiaLigadoVX d;
    d.e.EscudoMercado = k.escudo;
    d.RoteiroSaida(5, {});
    PosicionaVX(d, 5, "VX1N12A10G300", "3", {false, {{"3", "1", ""}}});
    CompraSinalVX(d, "125137");
    d.Tique(3);
    ASSERT_EQ(d.R(5).lStatus, "Fora");
    EXPECT_EQ(d.R(5).lFinanc, k.fechado1);
    d.RoteiroSaida(5, {false, {{"4", "", "12515000"}}});
    d.config.Grava("GetExecStatus", "1001", "Status", "4");
    d.config.Grava("GetExec", "1001", "4", "12542500");
    d.config.Grava("GetExecQt", "1001", "4", "3");
    d.Tique();
    // The 2 contracts left are bought by a further record, priced as the
    // exit, under the same order key; the robot waits for it.
    ASSERT_EQ(d.ordens.size(), 3u);
    EXPECT_EQ(d.ordens[2].texto, std::string("COMPRA ") + kDigestTesteVX + " WINZ26\r\nPreço: " + k.preco +
                                     "\r\nQtde: 2\r\nAuto: " + kChaveCompraResto5 +
                                     "Nome: VX1N12A10G300@AjusteSaida: 1001");
    EXPECT_EQ(d.R(5).lStatus, "Wait.C");
    EXPECT_EQ(d.R(5).lFinanc, k.aberto);
    // A restart today knows what the first buy bought.
    EstadoGerenciadorVX reaberto;
    reaberto.robos[5] = d.R(5);
    reaberto.robos[5].CompradoAntes = 0;
    reaberto.robos[5].DiaCompradoAntes.clear();
    RecuperaDiaRobosVX(reaberto, d.config, "15/12/2026");
    EXPECT_EQ(reaberto.robos[5].CompradoAntes, 1);
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, "Fora");
    EXPECT_EQ(d.e.win.Vend, "0");
    d.Tique(3);
    EXPECT_EQ(d.R(5).lFinanc, k.fechado);
    EXPECT_EQ(d.ordens.size(), 3u);
    EXPECT_EQ(SaldoVX(d), "");
    EXPECT_EQ(TotaisVX(d), "");
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(RestoVendaVX, SemQuantidadeNaRespostaNadaSai) {
  // A done buy the router reports without a quantity brings no further
  // order, whatever the sell shows.
  Parcial d({false, {{"4", "0", ""}}});
  d.Tique(2);
  d.VendaCompleta();
  d.Tique(3);
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
