// Trading days replayed through the engine for the midday hold and the
// signal's stops: the entry filled in the morning, the exit decided from the
// signal, the chart and the quotes, the buy record the router gets and its
// fill, to "Fora". One day runs with the machine's time zone far from the
// exchange's: the bar times and the signal's stamps decide, never the
// machine's clock.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "support/fuso_maquina.h"

namespace qv::teste {
namespace {

// Row 0 "VX1N16A0G900" (16h42 on, stop gain 900 is the name's; the row's
// own settings below), one WIN contract, sold by the signal at 125400 at
// 09:35 and filled there.
struct DiaSaida : DiaVX {
  DiaSaida() : DiaVX({2026, 12, 15, 9, 35, 0, 0}) {
    Liga();
    Robo(0, "WIN", "1", "VX1N16A0G900");
    e.robos[0].rSG = "Nenhum";
    e.robos[0].rSGf = "Nenhum";
    e.robos[0].rSL = "Nenhum";
    Barras("0930", "125380", "125420", "0924", "125390", "125410");
    Sinal("Z26#" + Item(1, 'V', "125400", "20261215", "0935"));
    Tique(3);
  }
  void Barras(const std::string& hhmm, const std::string& mi, const std::string& ma, const std::string& hhmmAnt,
              const std::string& miAnt, const std::string& maAnt) {
    grafico.ultima = {{"HoraMin", hhmm}, {"Mi", mi}, {"Ma", ma}};
    grafico.anterior = {{"HoraMin", hhmmAnt}, {"Mi", miAnt}, {"Ma", maAnt}};
  }
  // The clock to hh:mm of the day, with both quotes at `preco`.
  void As(int hh, int mm, double preco) {
    relogio.Define({2026, 12, 15, hh, mm, 0, 0});
    Cotacoes(preco, preco);
  }
  std::vector<OrdemRecebidaVX> Compras() const {
    std::vector<OrdemRecebidaVX> v;
    for (const OrdemRecebidaVX& o : ordens)
      if (o.compra) v.push_back(o);
    return v;
  }
  bool TemLog(const std::string& codigo) const {
    for (const ArquivoVX& a : arquivos)
      if (a.caminho.find("Varelux - " + codigo + " - ") != std::string::npos) return true;
    return false;
  }
};

TEST(ReplayStopsVX, EmpateDoMeioDiaComFusoDaMaquinaLonge) {
  FusoDaMaquina fuso("Asia/Tokyo");
  DiaSaida d;
  ASSERT_EQ(d.R(0).lStatus, "Ativo");
  // 12:30: the signal buys back at 125600, 200 points above its sell: a
  // late loss, so the robot holds. The bars 12:30/12:24 have lows above
  // 125400 and highs below 126400: nothing fires, no buy record.
  d.As(12, 30, 125600);
  d.Barras("1230", "125550", "125650", "1224", "125560", "125640");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935") + "#" +
          DiaVX::Item(1, 'C', "125600", "20261215", "1230"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  EXPECT_TRUE(d.Compras().empty());
  EXPECT_EQ(d.R(0).PrecoSaida, "125550");  // the captured low
  // 13:06: the last bar's low 125400 is the entry price: ID3, the buy at
  // 125400 for the one contract sold.
  d.As(13, 6, 125420);
  d.Barras("1306", "125400", "125500", "1300", "125450", "125520");
  d.Tique();
  ASSERT_EQ(d.Compras().size(), 1u);
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12540000");
  EXPECT_EQ(d.Compras()[0].qtde, "1");
  EXPECT_TRUE(d.TemLog("ID3"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_EQ(d.Compras().size(), 1u);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ReplayStopsVX, FechamentoDas1642) {
  FusoDaMaquina fuso("America/Los_Angeles");
  DiaSaida d;
  d.As(14, 0, 125700);
  d.Barras("1400", "125650", "125750", "1354", "125640", "125760");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935") + "#" +
          DiaVX::Item(1, 'C', "125700", "20261215", "1400"));
  d.Tique(2);
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  // 16:36: still held; the 16:42 bar: out at WIN's last price 125715,
  // sent on the tick (25143 x 5 = 125715).
  d.As(16, 36, 125710);
  d.Barras("1636", "125650", "125750", "1630", "125640", "125760");
  d.Tique(2);
  EXPECT_TRUE(d.Compras().empty());
  d.As(16, 42, 125715);
  d.Barras("1642", "125650", "125750", "1636", "125640", "125760");
  d.Tique();
  ASSERT_EQ(d.Compras().size(), 1u);
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12571500");
  EXPECT_TRUE(d.TemLog("ID4"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ReplayStopsVX, StopGainDoSinalAcimaDe99999) {
  DiaSaida d;
  d.e.robos[0].rSG = "300";
  // WIN falls to 125100 (300 under the sell): the signal's low since the
  // sell follows it (from the tick after the quote), and the stop gain
  // buys at 125100. The index above 99,999 points fires it.
  for (double w : {125300.0, 125200.0, 125100.0}) {
    d.As(10, 0, w);
    d.Tique(2);
  }
  ASSERT_EQ(d.Compras().size(), 1u) << d.e.variantes[1].MinSinal;
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12510000");
  EXPECT_TRUE(d.TemLog("ID5"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ReplayStopsVX, StopLossDoSinal) {
  DiaSaida d;
  d.e.robos[0].rSL = "200";
  // WIN rises to 125600 (200 over the sell): the stop loss buys at the
  // sell plus 200.
  for (double w : {125500.0, 125600.0}) {
    d.As(10, 30, w);
    d.Tique(2);
  }
  ASSERT_EQ(d.Compras().size(), 1u) << d.e.variantes[1].MaxSinal;
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12560000");
  EXPECT_TRUE(d.TemLog("ID6"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ReplayStopsVX, SeguraAteOMeioDiaESaiNaAltaForte) {
  DiaSaida d;
  // The signal buys back at 125700 stamped 12:00 while the chart still ends
  // at 11:54: held, and before midday nothing runs.
  d.As(12, 0, 125700);
  d.Barras("1154", "125650", "126500", "1148", "125640", "126450");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935") + "#" +
          DiaVX::Item(1, 'C', "125700", "20261215", "1200"));
  d.Tique(2);
  EXPECT_TRUE(d.Compras().empty());
  // The 12:00 bar: the bar before (11:54) had a high of 126450, over
  // 125400 + 1000: out at WIN's last price.
  d.As(12, 1, 126480);
  d.Barras("1200", "126400", "126500", "1154", "125640", "126450");
  d.Tique();
  ASSERT_EQ(d.Compras().size(), 1u);
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12648000");
  EXPECT_TRUE(d.TemLog("ID2"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ReplayStopsVX, StopGainAjustadoDaPropriaVenda) {
  DiaSaida d;
  d.e.robos[0].rSGf = "150";
  // Filled at 125400 at 09:35: the level is 125400 - 150 = 125250; the
  // signal's own stop gain is off ("Nenhum"). WIN at 125260 does not reach
  // it, 125250 does; the exit is priced at the level.
  d.As(10, 0, 125260);
  d.Barras("1000", "125260", "125300", "0954", "125280", "125320");
  d.Tique(2);
  EXPECT_TRUE(d.Compras().empty());
  d.As(10, 1, 125250);
  d.Tique(2);
  ASSERT_EQ(d.Compras().size(), 1u);
  EXPECT_EQ(d.Compras()[0].precoCentavos, "12525000");
  EXPECT_TRUE(d.TemLog("ID5"));
  d.Tique(3);
  EXPECT_EQ(d.R(0).lStatus, "Fora");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

}  // namespace
}  // namespace qv::teste
