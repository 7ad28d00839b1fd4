/*
 * Follows what is typed in the symbol box from text to loaded chart. The text is first read as a
 * symbol, an interval, a period letter or a portfolio; then opening it loads local history, asks
 * for a download if there is none, and goes back to the previous symbol when no rows arrive. The
 * fixture keeps two separate download logs, one for requests made by the box's handler and one for
 * those made by the load itself, so the tests can tell which step asked.
 */
#include "chart/visao/controles_ticker.h"
#include "chart/rotinas_falsas.h"

#include "carga_teste.h"

#include <gtest/gtest.h>
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// Text is upper-cased and loses its blanks. A whole number from 1 to 120 is an interval, so "121",
// "0" and "1.5" are left as symbols. "005" keeps its text but gives interval "5". Index names turn
// into their dotted symbols.
TEST(LeTicker, TextosEPedidos) {
  struct Caso {
    const char* texto;
    PedidoTicker pedido;
    const char* normal;
    Periodo periodo;
    const char* intervalo;
  };
  const Caso casos[] = {
      {" petr 4 ", PedidoTicker::Simbolo, "PETR4", Periodo::Diario, ""},
      {"vale3$", PedidoTicker::Simbolo, "VALE3$", Periodo::Diario, ""},
      {"15", PedidoTicker::Intervalo, "15", Periodo::Intraday, "15"},
      {"1", PedidoTicker::Intervalo, "1", Periodo::Intraday, "1"},
      {"120", PedidoTicker::Intervalo, "120", Periodo::Intraday, "120"},
      {"005", PedidoTicker::Intervalo, "005", Periodo::Intraday, "5"},
      {"121", PedidoTicker::Simbolo, "121", Periodo::Diario, ""},
      {"0", PedidoTicker::Simbolo, "0", Periodo::Diario, ""},
      {"1.5", PedidoTicker::Simbolo, "1.5", Periodo::Diario, ""},
      {"d", PedidoTicker::Periodo, "D", Periodo::Diario, ""},
      {"S", PedidoTicker::Periodo, "S", Periodo::Semanal, ""},
      {"m", PedidoTicker::Periodo, "M", Periodo::Mensal, ""},
      {" i", PedidoTicker::Periodo, "I", Periodo::Intraday, ""},
      {"cart1", PedidoTicker::Carteira, "CART1", Periodo::Diario, ""},
      {"dji", PedidoTicker::Simbolo, ".DJI", Periodo::Diario, ""},
      {"Nasdaq", PedidoTicker::Simbolo, ".IXIC", Periodo::Diario, ""},
      {"sp500", PedidoTicker::Simbolo, ".INX", Periodo::Diario, ""},
  };
  for (const auto& c : casos) {
    const LeituraTicker l = LeTicker(teste::BuscaDaMaquina(), c.texto);
    EXPECT_EQ(l.pedido, c.pedido) << c.texto;
    EXPECT_EQ(l.texto, c.normal) << c.texto;
    // The period is compared just for requests that set one. In the other rows the daily value is
    // filler.
    if (c.pedido == PedidoTicker::Periodo || c.pedido == PedidoTicker::Intervalo) {
      EXPECT_EQ(l.periodo, c.periodo) << c.texto;
    }
    EXPECT_EQ(l.intervalo, c.intervalo) << c.texto;
  }
}

// The tag is a one-shot guard: the first change is swallowed and clears it, and the second is
// handled as normal.
TEST(LeTicker, MudancaDeTextoESugestoes) {
  EstadoJanelaGrafico e;
  e.tagLblInt = "1";
  EXPECT_FALSE(MudaTextoTicker(e)) << "a set lblInt tag swallows one change";
  EXPECT_EQ(e.tagLblInt, "");
  EXPECT_TRUE(MudaTextoTicker(e));

  std::vector<std::string> filtros;
  teste::ControlesFalsos g;
  g.f.filtraSugestoes = [&](const std::string& t) { filtros.push_back(t); };
  // The box does not yet hold the key being typed, so the handler adds it: "pe" and 't' filter by
  // "PET".
  DigitaTicker("pe", U't', g);
  DigitaTicker("", U'\r', g);  // Enter is not a typed character
  EXPECT_EQ(filtros, std::vector<std::string>{"PET"});

  // A suggestion row carries period and description after the symbol. Leading blanks are dropped
  // and the text is cut after the symbol; a bare symbol passes through.
  EXPECT_EQ(SimboloDaSugestao(" PETR4 (D) - PETROBRAS PN"), "PETR4");
  EXPECT_EQ(SimboloDaSugestao("VALE3"), "VALE3");
}

// A window showing PETR4 daily, with VALE3 in the databases and hooks that
// count what the handlers do.
class Ticker : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("PETR4", GeraHistorico(3, 260));
    amb_.GravaPapel("PETR4", "PETROBRAS PN");
    amb_.GravaDias("VALE3", GeraHistorico(4, 180));
    amb_.GravaPapel("VALE3", "VALE ON");
    g_.cargaFalsa.f.maxMin = [this] { ++repinturas_; };
    g_.cargaFalsa.f.baixaHistorico = [this](const std::string& p) { pedidosCarga_.push_back(p); };
    // The answer is read from resposta_ at each call, so a test can choose it after SetUp. The
    // default says there is no data.
    g_.f.baixaHistorico = [this](const std::string& p) {
      pedidos_.push_back(p);
      return resposta_;
    };
    g_.f.esperaTentativa = [this](int ms) { esperas_.push_back(ms); };
    g_.f.publicaSimbolo = [this](const std::string& s) { publicados_.push_back(s); };
    e_ = AmbienteCarga::Janela("PETR4");
    ASSERT_EQ(CarregaPapel(e_, g_.carga()), FimCarga::Carregada);
    // The bar count is kept to show later that a failed request left the chart as it was. The
    // counters are then cleared so that the opening load does not show up in the tests.
    nPetr_ = e_.serie.n();
    repinturas_ = 0;
    pedidosCarga_.clear();
  }

  // Stands for typing in the box and pressing Enter: the handler reads its text from
  // valores.ticker, so it must be set before the call.
  FimTicker Enter(const std::string& texto) {
    e_.valores.ticker = texto;
    return AbreTicker(e_, g_);
  }

  AmbienteCarga amb_;
  teste::ControlesFalsos g_;
  EstadoJanelaGrafico e_;
  int nPetr_ = 0;
  int repinturas_ = 0;
  RespostaDownload resposta_ = RespostaDownload::SemDados;
  std::vector<std::string> pedidos_, pedidosCarga_, publicados_;
  std::vector<int> esperas_;
};

TEST_F(Ticker, SimboloComHistoricoAbre) {
  EXPECT_EQ(Enter(" vale 3"), FimTicker::Carregou) << e_.aviso;
  EXPECT_EQ(e_.tagTicker, "VALE3");
  EXPECT_EQ(e_.valores.ticker, "VALE3");
  // The 180 bars are the length of the second symbol's generated history, which shows that its
  // rows replaced the first symbol's.
  EXPECT_EQ(e_.serie.n(), 180);
  EXPECT_EQ(repinturas_, 1);
  EXPECT_TRUE(pedidos_.empty()) << "local history: no download";
  EXPECT_EQ(publicados_, std::vector<std::string>{"VALE3"});
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbertPapel", "1"), "VALE3");
  EXPECT_EQ(e_.aviso, "");
}

// An answer of no data is final after one request. A failure is tried three times with a 3000 ms
// wait between tries, so two waits, and none after the last.
TEST_F(Ticker, SemHistoricoDeixaOGraficoEAvisa) {
  struct Caso {
    RespostaDownload resposta;
    size_t tentativas;
    std::vector<int> esperas;
  };
  const Caso casos[] = {
      {RespostaDownload::SemDados, 1, {}},
      {RespostaDownload::Falhou, 3, {3000, 3000}},
  };
  for (const auto& c : casos) {
    resposta_ = c.resposta;
    pedidos_.clear();
    esperas_.clear();
    // The first bar's day is kept along with the count, since another series of equal length would
    // pass a count check alone.
    const int32_t primeiro = e_.serie.Dia(1);
    EXPECT_EQ(Enter("xyz9"), FimTicker::SemHistorico);
    EXPECT_EQ(pedidos_.size(), c.tentativas);
    // The literal is split before the 5 because that digit would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(pedidos_.front(), "XYZ9-Diário@200\xC2\xA3" "5");
    EXPECT_EQ(esperas_, c.esperas);
    EXPECT_EQ(e_.tagTicker, "PETR4");
    EXPECT_EQ(e_.valores.ticker, "PETR4") << "the box shows the chart's symbol again";
    EXPECT_EQ(e_.serie.n(), nPetr_);
    EXPECT_EQ(e_.serie.Dia(1), primeiro);
    EXPECT_EQ(repinturas_, 0) << "nothing was loaded";
    EXPECT_NE(e_.aviso.find("XYZ9"), std::string::npos);
    EXPECT_EQ(LeConfig("Quorvex", "Pref", "INTRA-C"), "1-1");
  }
}

// The fetch reports success, so the load goes ahead and finds nothing. The handler must then bring
// back the previous symbol and its bars, and the failed symbol must not be published to linked
// windows.
TEST_F(Ticker, DownloadSemLinhasVoltaAoAnterior) {
  resposta_ = RespostaDownload::Obteve;  // says it fetched, yet the database has no rows
  EXPECT_EQ(Enter("abcd3"), FimTicker::Voltou);
  EXPECT_EQ(e_.tagTicker, "PETR4");
  EXPECT_EQ(e_.valores.ticker, "PETR4");
  EXPECT_EQ(e_.serie.n(), nPetr_);
  EXPECT_NE(e_.aviso.find("ABCD3"), std::string::npos);
  EXPECT_TRUE(publicados_.empty());
}

// A number typed in the box changes the interval of the symbol shown. The box itself must return
// to that symbol, not keep "15".
TEST_F(Ticker, NumeroEIntervaloDoSimboloMostrado) {
  EXPECT_EQ(Enter("15"), FimTicker::Carregou) << e_.aviso;
  EXPECT_EQ(e_.valores.periodo, Periodo::Intraday);
  EXPECT_EQ(e_.valores.intervalo, "15");
  EXPECT_EQ(e_.optPeriodo, 3);
  EXPECT_EQ(e_.rotuloPeriodo, "15");
  EXPECT_EQ(e_.valores.ticker, "PETR4");
  EXPECT_EQ(e_.tagTicker, "PETR4");
  EXPECT_EQ(e_.tagLblInt, "") << "the tag swallowed the box's return to the symbol";
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Intra(1)-PETR4"), "15");
  EXPECT_EQ(repinturas_, 1);
}

TEST_F(Ticker, LetrasDePeriodo) {
  EXPECT_EQ(Enter("s"), FimTicker::Carregou) << e_.aviso;
  EXPECT_EQ(e_.valores.periodo, Periodo::Semanal);
  EXPECT_EQ(e_.tagTicker, "PETR4");
  // A weekly bar covers about five trading days, so the count has to drop below a quarter of the
  // daily one.
  EXPECT_LT(e_.serie.n(), nPetr_ / 4);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Periodo-1-1"), "Semanal-5");
  EXPECT_EQ(e_.optPeriodo, 1);
  EXPECT_EQ(repinturas_, 1) << "one load, not the period box's as well";
  EXPECT_FALSE(e_.visao.IgnoraEventos);

  EXPECT_EQ(Enter("M"), FimTicker::Carregou);
  EXPECT_EQ(e_.valores.periodo, Periodo::Mensal);
  EXPECT_EQ(e_.rotuloPeriodo, "M");

  // "D" asks for the shown symbol's history again: the load's download
  // request, then the daily chart of the same symbol.
  EXPECT_EQ(Enter("d"), FimTicker::Carregou);
  EXPECT_EQ(e_.valores.periodo, Periodo::Diario);
  EXPECT_EQ(e_.tagTicker, "PETR4");
  EXPECT_EQ(e_.valores.ticker, "PETR4");
  EXPECT_EQ(e_.serie.n(), nPetr_);
  // One request over all three entries: the weekly and monthly ones made none, and it came from
  // the load, as the handler's own log is still empty.
  ASSERT_EQ(pedidosCarga_.size(), 1u);
  EXPECT_EQ(pedidosCarga_[0].rfind("PETR4-Diário@", 0), 0u) << pedidosCarga_[0];
  EXPECT_TRUE(pedidos_.empty());
}

// A portfolio name and a blank box both end with nothing loaded. After the blank entry the box
// shows the chart's symbol again.
TEST_F(Ticker, CarteiraENadaCarregam) {
  EXPECT_EQ(Enter("cart1"), FimTicker::Nada);
  EXPECT_EQ(e_.tagTicker, "PETR4");
  EXPECT_EQ(e_.serie.n(), nPetr_);
  EXPECT_EQ(Enter("  "), FimTicker::Nada);
  EXPECT_EQ(e_.valores.ticker, "PETR4");
  EXPECT_EQ(repinturas_, 0);
  EXPECT_EQ(e_.serie.n(), nPetr_);
}

}  // namespace
}  // namespace qv
