// Exit orders sent: the buy record the router gets, its price rules on the
// tick, the quantity the entry sold, one exit a day, and the pre-sent stop
// gain with its release.
#include <gtest/gtest.h>

#include "posicao_vx.h"
#include "robos/roteador_vx.h"

namespace qv::teste {
namespace {

const std::string kChaveC5 = "5C#VX1N12A10G300-5@15/12/2026";

TEST(SaidaVX, RegistroDeCompraByteAByteEFechamento) {
  DiaLigadoVX d;
  LinhaRoboVX& r = d.e.robos[5];
  r.rAjusteS = "10";
  r.rTimer = "5";
  r.rAjusteT = "10";
  r.rLimiteTimerS = "100";
  PosicionaVX(d, 5, "VX1N12A10G300");
  ASSERT_EQ(d.R(5).lStatus, "Ativo");
  // The signal buys at 125137: 125137 / 5 = 25027.4 -> 25027 -> 125135, and
  // the exit adjustment 10 on top: 125145.
  CompraSinalVX(d, "125137");
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].texto, std::string("COMPRA ") + kDigestTesteVX +
                                   " WINZ26\r\nTimer: 10_5$100\r\nPreço: 12514500\r\nQtde: 2\r\nAuto: " + kChaveC5 +
                                   "Nome: VX1N12A10G300@AjusteSaida: 1001");
  EXPECT_EQ(d.R(5).lStatus, "Wait.C");
  EXPECT_EQ(d.R(5).PrecoSaida, "125135");
  EXPECT_EQ(d.R(5).DataSaida, "15/12/2026");
  const ArquivoVX* log = ArquivoComVX(d, "/Log disparo (C5_VX1N12A10G300) Varelux - ID1 - 15-12-2026 ");
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->texto.starts_with(
      "Log disparo (C5_VX1N12A10G300) Varelux - ID1 \r\nWINZ26\r\nQtde: 2\r\nPreço: 125137\r\nHora: 15/12/2026 "))
      << log->texto;
  // The router fills the buy at its price: closed, 2 x (125425 - 125145) x
  // 0.2 = 112, shown from the pass after the fill.
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Fora");
  d.Tique();
  EXPECT_EQ(d.R(5).lFinanc, "R$ 112");
  EXPECT_EQ(d.e.win.Financ, "R$ 112");
  d.Tique(5);
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(TotaisVX(d), "");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(SaidaVX, RegrasDoPrecoNoTick) {
  struct Caso {
    const char* ajusteS;
    int escudo;
    const char* compra;
    const char* linha;
  };
  // R5 with exact halves to the even multiple: 125432.5 / 5 = 25086.5 ->
  // 25086 -> 125430; 125437.5 / 5 = 25087.5 -> 25088 -> 125440. The exit
  // adjustment is brought to the tick too (12 -> 10; 12.5 -> 2.5 -> 2 -> 10;
  // 13 -> 2.6 -> 3 -> 15); the shield buys 30 above and comes before it.
  const Caso casos[] = {
      {"10", 0, "125137", "Preço: 12514500"},    {"10", 1, "125137", "Preço: 12516500"},
      {"12", 0, "125137", "Preço: 12514500"},    {"12,5", 0, "125137", "Preço: 12514500"},
      {"13", 0, "125137", "Preço: 12515000"},    {"", 0, "125432.5", "Preço: 12543000"},
      {"", 0, "125437.5", "Preço: 12544000"},    {"", 1, "125432.5", "Preço: 12546000"},
      {"Nenhum", 0, "125137", "Preço: 12513500"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.ajusteS) + " / " + std::to_string(k.escudo) + " / " + k.compra);
    DiaLigadoVX d;
    d.e.robos[5].rAjusteS = k.ajusteS;
    PosicionaVX(d, 5, "VX1N12A10G300");
    d.e.EscudoMercado = k.escudo;
    CompraSinalVX(d, k.compra);
    d.Tique();
    ASSERT_EQ(d.ordens.size(), 2u);
    EXPECT_NE(d.ordens[1].texto.find(std::string("\r\n") + k.linha + "\r\n"), std::string::npos) << d.ordens[1].texto;
    EXPECT_EQ(d.ordens[1].texto.find("Timer: "), std::string::npos);
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(SaidaVX, SemPrecoSaiAMercadoNoTick) {
  // An exit asked with no usable price takes the contract's last price, to
  // the tick: WIN 125437.5 -> 125440, IND 125432.5 -> 125430.
  for (const char* preco : {"", "abc", "0", "-5"}) {
    for (const char* papel : {"WIN", "IND"}) {
      SCOPED_TRACE(std::string(papel) + " \"" + preco + "\"");
      DiaLigadoVX d;
      d.Cotacoes(125437.5, 125432.5);
      d.Robo(5, papel, "1", "VX1N12A10G300", "10");
      d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935"));
      d.Tique(2);
      ASSERT_EQ(d.R(5).lStatus, "Ativo");
      d.e.robos[5].lStatus = "Envio.C";  // as an exit asked by hand leaves it
      d.e.robos[5].PrecoSaida = preco;
      d.Tique();
      ASSERT_EQ(d.ordens.size(), 2u);
      const std::string esperado = std::string(papel) == "WIN" ? "12544000" : "12543000";
      EXPECT_EQ(d.ordens[1].precoCentavos, esperado);
      EXPECT_EQ(d.R(5).lStatus, "Wait.C");
    }
  }
}

TEST(SaidaVX, QuantidadeEhAExecutadaDaEntrada) {
  // Half the sell filled: the exit buys back the one contract sold.
  {
    DiaLigadoVX d;
    PosicionaVX(d, 5, "VX1N12A10G300", "2", {false, {{"3", "1", ""}}});
    ASSERT_EQ(d.R(5).lStatus, "Parc.V");
    CompraSinalVX(d, "125137");
    d.Tique();
    ASSERT_EQ(d.ordens.size(), 2u);
    EXPECT_EQ(d.ordens[1].qtde, "1");
    EXPECT_EQ(d.R(5).lStatus, "Wait.C");
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
  // Nothing of the sell filled when the signal buys: no exit record; the
  // robot waits in "Envio.C" and exits the fill when it comes.
  DiaLigadoVX d;
  PosicionaVX(d, 5, "VX1N12A10G300", "2", {false, {{"1", "0", ""}, {"1", "0", ""}, {"1", "0", ""}, {"4", "2", ""}}});
  ASSERT_EQ(d.R(5).lStatus, "Book.V");
  CompraSinalVX(d, "125137");
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Envio.C");
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Envio.C");
  EXPECT_EQ(d.ordens.size(), 1u);
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].qtde, "2");
  EXPECT_EQ(d.ordens[1].precoCentavos, "12513500");
  EXPECT_EQ(d.R(5).lStatus, "Wait.C");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(SaidaVX, UmaSaidaPorDia) {
  DiaLigadoVX d;
  PosicionaVX(d, 5, "VX1N12A10G300");
  CompraSinalVX(d, "125137");
  d.Tique(3);
  ASSERT_EQ(d.R(5).lStatus, "Fora");
  // A second exit asked the same day writes no record: the order-number
  // key is emptied and the robot waits as for an order of its own.
  d.e.robos[5].lStatus = "Envio.C";
  d.Tique();
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.R(5).lStatus, "Wait.C");
  EXPECT_EQ(d.config.Le("RoboGrafico", kChaveC5, "OK"), "");
  d.Tique(5);
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(SaidaVX, OGuardaRecusaESaidaVaiAoErroSemNadaNoRoteador) {
  // WIN quoted far from the exit price: the buy record is off the band
  // around the last quote, so nothing reaches the router and the user is
  // told, as for a buy the router did not take.
  DiaLigadoVX d;
  PosicionaVX(d, 5, "VX1N12A10G300");
  d.Cotacoes(60000, 125400);
  CompraSinalVX(d, "125137");
  d.Tique();
  EXPECT_EQ(d.ordens.size(), 1u);
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
  EXPECT_EQ(d.R(5).lStatus, "Erro.C");
  EXPECT_EQ(d.R(5).compra.num, "Robô Desativado");
  ASSERT_EQ(d.emails.size(), 1u);
  EXPECT_EQ(d.emails[0].tipo, "E");
  const ArquivoVX* log = ArquivoComVX(d, "/ERRO(C5_VX1N12A10G300) Varelux . ");
  ASSERT_NE(log, nullptr);
  EXPECT_NE(log->texto.find("\r\nMotivo: "), std::string::npos);
  d.Tique(3);
  EXPECT_EQ(d.ordens.size(), 1u);
}

// A robot whose exit adjustment is "Pré-Envio" and stop gain 300, sold at
// the signal's 125437: the stop-gain buy goes out as soon as the sell is
// filled, at 125437 - 300 = 125137 -> 125135.
struct PreEnvio : DiaLigadoVX {
  explicit PreEnvio(const std::vector<RespostaVX>& saida = {{"1", "", ""}}, const std::string& sgf = "Nenhum",
                    const std::string& precoVenda = "") {
    LinhaRoboVX& r = e.robos[5];
    r.rAjusteS = "Pré-Envio";
    r.rSG = "300";
    r.rSGf = sgf;
    RoteiroSaida(5, {false, saida});
    PosicionaVX(*this, 5, "VX1N12A10G300", "2", {false, {{"4", "", precoVenda}}});
    Tique();
  }
};

TEST(SaidaVX, PreEnvioDoStopGain) {
  PreEnvio d;
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].texto, std::string("COMPRA ") + kDigestTesteVX + " WINZ26\r\nPreço: 12513500\r\nQtde: 2\r\nAuto: " +
                                   kChaveC5 + "Nome: VX1N12A10G300@AjusteSaida: 1001");
  EXPECT_EQ(d.R(5).lStatus, "Gain.C");
  EXPECT_EQ(d.config.Le("RoboGrafico", "TimerBloq", kChaveC5), "P");
  const ArquivoVX* log = ArquivoComVX(d, "/Log disparo (C5_VX1N12A10G300) Varelux - PreEnv - ");
  ASSERT_NE(log, nullptr);
  EXPECT_NE(log->texto.find("Preço: 125137\r\n"), std::string::npos);
  // Resting in the book, the pre-sent buy keeps "Gain.C" while no exit
  // rule moves it.
  d.Tique(3);
  EXPECT_EQ(d.R(5).lStatus, "Gain.C");
  EXPECT_TRUE(AlteracoesVX(d).empty());
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(SaidaVX, PreEnvioMovidoPeloSinalELiberado) {
  for (int escudo : {0, 1}) {
    SCOPED_TRACE(escudo);
    PreEnvio d;
    d.Tique();
    d.e.EscudoMercado = escudo;
    // The signal buys at 125300: the resting order is released and moved
    // there in place, 30 points higher under the shield; no new record.
    CompraSinalVX(d, "125300");
    d.Tique();
    EXPECT_EQ(d.ordens.size(), 2u);
    EXPECT_EQ(d.R(5).lStatus, "Book.C");
    EXPECT_EQ(d.config.Le("RoboGrafico", "TimerBloq", kChaveC5), "");
    EXPECT_NE(ArquivoComVX(d, "/Libera Timer Pré-Envio (C5_VX1N12A10G300) Varelux - ID7 - "), nullptr);
    const auto alteracoes = AlteracoesVX(d);
    ASSERT_EQ(alteracoes.size(), 1u);
    EXPECT_EQ(alteracoes[0].texto, std::string("A ") + kDigestTesteVX + " A\r\nNro: 1002\r\nPreço: " +
                                       (escudo ? "12533000" : "12530000") + "\r\nQtde: 2\r\nStatus: 1  ");
    EXPECT_FALSE(alteracoes[0].comoOrdem);
    EXPECT_EQ(alteracoes[0].simbolo, "WINZ26");
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(SaidaVX, PreEnvioSemNumeroNaoSeMoveEFicaParado) {
  // The router never numbered the pre-sent buy: when the signal moves the
  // exit there is no order to move, nothing is sent and the robot is
  // parked in "Mico.V" for the day.
  DiaLigadoVX d;
  LinhaRoboVX& r = d.e.robos[5];
  r.rAjusteS = "Pré-Envio";
  r.rSG = "300";
  r.rSGf = "Nenhum";
  d.RoteiroSaida(5, {true, {}});
  PosicionaVX(d, 5, "VX1N12A10G300");
  d.Tique();
  ASSERT_EQ(d.R(5).lStatus, "Gain.C");
  CompraSinalVX(d, "125300");
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Mico.V");
  EXPECT_TRUE(AlteracoesVX(d).empty());
  d.Tique(3);
  EXPECT_EQ(d.R(5).lStatus, "Mico.V");
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(SaidaVX, PreEnvioComPrecoDeExecucaoZeroCorrigido) {
  // The sell reported at 0 with an adjusted stop gain of 200: R5(0) - 200 is
  // negative, so the price comes from the signal: 125437 + 10 - 200 =
  // 125247 -> 125245.
  PreEnvio d({{"1", "", ""}}, "200", "0");
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.ordens[1].precoCentavos, "12524500");
  const ArquivoVX* log = ArquivoComVX(d, "/Arruma disparo negativo (C5_VX1N12A10G300) Varelux - PreEnv - ");
  ASSERT_NE(log, nullptr);
  EXPECT_NE(log->texto.find("Preço: -200 / 125247\r\n"), std::string::npos) << log->texto;
}

TEST(SaidaVX, PreEnvioInformadoPeloRoteadorVaiAoLivro) {
  struct Caso {
    const char* codigo;
    const char* status;
    bool falha;
  };
  // 2 x (125425 - 125135) x 0.2 = 116 closed; with 1 of 2 bought: 58 for
  // the bought one and 1 x (125425 - 125400) x 0.2 = 5 for the other.
  const Caso casos[] = {{"4", "Fora", false}, {"3", "Parc.C", false}, {"5", "Erro.C", true}, {"9", "Erro.C", true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.codigo);
    PreEnvio d({{"1", "", ""}, {k.codigo, std::string(k.codigo) == "3" ? "1" : "", ""}});
    d.Tique(2);
    EXPECT_EQ(d.R(5).lStatus, k.status);
    EXPECT_EQ(d.config.Le("RoboGrafico", "TimerBloq", kChaveC5), "");
    EXPECT_EQ(d.emails.size(), k.falha ? 1u : 0u);
    if (std::string(k.codigo) == "4") {
      EXPECT_EQ(d.R(5).lFinanc, "R$ 116");
    }
    if (std::string(k.codigo) == "3") {
      EXPECT_EQ(d.R(5).lFinanc, "R$ 63");
    }
    EXPECT_EQ(d.ordens.size(), 2u);
    EXPECT_EQ(TotaisVX(d), "");
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(SaidaVX, PreEnvioSemMarcaVaiAoLivroSemOrdem) {
  PreEnvio d;
  d.config.Apaga("RoboGrafico", "TimerBloq", kChaveC5);
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Book.C");
  EXPECT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(AlteracoesVX(d).empty());
}

}  // namespace
}  // namespace qv::teste
