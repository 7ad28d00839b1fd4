/*
 * Checks the period and interval controls against a chart really loaded from a temporary database
 * of 300 daily bars. A choice updates the window state, stores the period and the symbol's
 * interval, and then reloads unless a guard is set; the tests tell these steps apart by counting
 * repaints and comparing the number of bars. Several tests set the guard on purpose to change the
 * period without a reload.
 */
#include "chart/visao/controles_periodo.h"
#include "chart/rotinas_falsas.h"

#include "carga_teste.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// Decimals are cut, not rounded, with either a point or a comma: "7.5" gives "7". The range check
// applies to the cut value, so "0.5" becomes 0 and falls back to "15", like trailing letters and
// numbers too large to hold.
TEST(ValidaIntervalo, MinutosInteirosDe1A120) {
  const std::pair<const char*, const char*> casos[] = {
      {"5", "5"},    {" 30 ", "30"}, {"120", "120"}, {"7.5", "7"},  {"7,9", "7"},  {"abc", "15"},
      {"", "15"},    {"0", "15"},    {"121", "15"},  {"-5", "15"},  {"0.5", "15"}, {"5x", "15"},
      {"99999999999", "15"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(ValidaIntervalo(texto), esperado) << texto;
}

class Periodos : public testing::Test {
 protected:
  // Loads the daily chart once so that tests start from a shown symbol. nDiario_ keeps its bar
  // count for comparison, and the repaint count is reset so that this first load is not included.
  void SetUp() override {
    amb_.GravaDias("PETR4", GeraHistorico(5, 300));
    amb_.GravaPapel("PETR4", "PETROBRAS PN");
    g_.cargaFalsa.f.maxMin = [this] { ++repinturas_; };
    g_.f.zoomEnter = [this] { ++zooms_; };
    e_ = AmbienteCarga::Janela("PETR4");
    ASSERT_EQ(CarregaPapel(e_, g_.carga()), FimCarga::Carregada);
    nDiario_ = e_.serie.n();
    repinturas_ = 0;
  }
  AmbienteCarga amb_;
  teste::ControlesFalsos g_;
  EstadoJanelaGrafico e_;
  int nDiario_ = 0, repinturas_ = 0, zooms_ = 0;
};

// The choice is stored and the labels change in all three cases. A set guard or a period tag stops
// just the reload.
TEST_F(Periodos, CliqueGravaSempreERecarregaSemGuarda) {
  struct Caso {
    bool guarda;
    const char* tag;
    bool recarrega;
  };
  const Caso casos[] = {{false, "", true}, {true, "", false}, {false, "A", false}};
  for (const auto& c : casos) {
    e_.valores.periodo = Periodo::Diario;
    // The previous row leaves the period at weekly, so the daily series is loaded again before
    // each row, and its repaint is dropped from the count.
    ASSERT_EQ(RecarregaPapel(e_, g_), FimCarga::Carregada);
    repinturas_ = 0;
    e_.visao.IgnoraEventos = c.guarda;
    e_.tagPeriodo = c.tag;
    e_.datasVisivel = true;
    const FimCarga fim = EscolhePeriodo(e_, Periodo::Semanal, g_);
    EXPECT_EQ(LeConfig("Quorvex", "Pref", "Periodo-1-1"), "Semanal-5");
    EXPECT_EQ(LeConfig("Quorvex", "Pref", "Intra(1)-PETR4"), "5");
    EXPECT_EQ(e_.optPeriodo, 1);
    EXPECT_EQ(e_.rotuloPeriodo, "S");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(e_.valores.titulo.rfind("PETR4 (S) - PETROBRAS PN", 0), 0u) << e_.valores.titulo;
    EXPECT_FALSE(e_.datasVisivel);
    EXPECT_FALSE(e_.visao.IgnoraEventos) << "the guard is cleared at the end";
    EXPECT_EQ(fim == FimCarga::Carregada, c.recarrega) << c.guarda << c.tag;
    EXPECT_EQ(repinturas_, c.recarrega ? 1 : 0);
    // Weekly bars are fewer than daily ones, so a smaller series proves the reload took place.
    // Without it the daily bars are still there.
    EXPECT_EQ(e_.serie.n() < nDiario_, c.recarrega);
  }
}

TEST_F(Periodos, IntervaloSoNoIntraday) {
  e_.intraHabilitado = true;
  // Outside intraday the interval box is disabled and emptied, and neither the given "10" nor the
  // zoom is applied.
  ClicaIntervalo(e_, "10", g_);
  EXPECT_FALSE(e_.intraHabilitado);
  EXPECT_EQ(e_.valores.intervalo, "");
  EXPECT_EQ(zooms_, 0);

  // Back to intraday with an empty box: the symbol's remembered interval.
  GravaConfig("Quorvex", "Pref", "Intra(1)-PETR4", "30");
  // With the guard on, the period changes without a reload, leaving the interval to come from the
  // stored "30".
  e_.visao.IgnoraEventos = true;
  EscolhePeriodo(e_, Periodo::Intraday, g_);
  EXPECT_EQ(e_.valores.intervalo, "30");
  EXPECT_EQ(e_.rotuloPeriodo, "30");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Periodo-1-1"), "Intraday-30");

  repinturas_ = 0;
  // The interval is validated first, "7.5" to "7", and that value goes into both the symbol's key
  // and the window's period key.
  ClicaIntervalo(e_, "7.5", g_);
  EXPECT_TRUE(e_.intraHabilitado);
  EXPECT_EQ(e_.valores.intervalo, "7");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Intra(1)-PETR4"), "7");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Periodo-1-1"), "Intraday-7");
  EXPECT_EQ(repinturas_, 1) << "the period click reloads";
  EXPECT_EQ(zooms_, 1) << "then the zoom box is applied";
  ClicaIntervalo(e_, "abc", g_);
  EXPECT_EQ(e_.valores.intervalo, "15");
}

TEST_F(Periodos, BotoesDePeriodo) {
  // The "x" is a marker: a button that changes the period resets it to "0", while one that does
  // nothing leaves it as it is.
  e_.pivotData = "x";
  ClicaBotaoPeriodo(e_, 2, g_);
  EXPECT_EQ(e_.valores.periodo, Periodo::Mensal);
  EXPECT_EQ(e_.pivotData, "0");
  EXPECT_EQ(repinturas_, 1);
  e_.tagOptPeriodo0 = "1";
  e_.pivotData = "x";
  ClicaBotaoPeriodo(e_, 2, g_);  // the period shown: nothing to reload
  EXPECT_EQ(e_.pivotData, "x");
  EXPECT_EQ(repinturas_, 1);
}

TEST_F(Periodos, HistoricoMaximo) {
  // Either guard is cleared and nothing else happens.
  e_.visao.IgnoraEventos = true;
  // NaoPronta is the result when the click loads nothing. The guard is used up by this one click,
  // so the next must set its own.
  EXPECT_EQ(ClicaMegaHist(e_, false, g_), FimCarga::NaoPronta);
  EXPECT_FALSE(e_.visao.IgnoraEventos);
  e_.visao.CPAP = true;
  EXPECT_EQ(ClicaMegaHist(e_, false, g_), FimCarga::NaoPronta);
  EXPECT_FALSE(e_.visao.CPAP);
  EXPECT_EQ(repinturas_, 0);

  // Daily: reloads, with the 753-bar window when unticked.
  e_.pivotData = "x";
  EXPECT_EQ(ClicaMegaHist(e_, true, g_), FimCarga::Carregada);
  EXPECT_EQ(e_.pivotData, "0");
  EXPECT_EQ(repinturas_, 1);

  // Weekly cannot be unticked.
  e_.visao.IgnoraEventos = true;
  EscolhePeriodo(e_, Periodo::Semanal, g_);
  repinturas_ = 0;
  // The untick is refused: the option reads true again and nothing is reloaded.
  EXPECT_EQ(ClicaMegaHist(e_, false, g_), FimCarga::NaoPronta);
  EXPECT_TRUE(e_.megaHist);
  EXPECT_EQ(repinturas_, 0);
}

}  // namespace
}  // namespace qv
