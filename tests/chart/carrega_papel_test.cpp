/*
 * Runs whole chart loads through CarregaPapel against real databases and settings in a temporary
 * folder. Each test builds an AmbienteCarga first, because its constructor resets the session and
 * creates the tables, then stores quotes, events, rates or saved texts, and only then loads a
 * window made by Janela. Results are read from the window state, from the settings the load
 * writes, and from callbacks captured in a CargaFalsa. Expected series are computed from the same
 * generated days. Several tests load more than once to compare a cached load with a cold one, or
 * to see what falling back or repeating a load does.
 */
#include "chart/carga/carrega_papel.h"

#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/cache_cot.h"
#include "chart/carga/barras_intraday.h"
#include "chart/rotinas_falsas.h"
#include "carga_teste.h"
#include "common/conversoes.h"
#include "portfolio/marcas_carteira.h"
#include "referencia_carga.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::DiaHistorico;
using teste::GeraHistorico;

// precoNovo is in hundredths, and razao is the volume ratio multiplied by 1000000000, so
// "2000000000" doubles the volume before the event. libera is the release stamp, separate from
// data, the day from which prices need no correction.
EventoCorporativo Evento(const std::string& papel, int32_t data, int precoNovo, const std::string& razao,
                         const std::string& libera) {
  return {papel, std::to_string(data), "D", razao, "0", std::to_string(precoNovo), libera};
}

TEST(CarregaPapel, DiariaDoBancoDoPapel) {
  AmbienteCarga amb;
  const auto dias = GeraHistorico(11, 300);
  amb.GravaDias("PETR4", dias);
  amb.GravaPapel("PETR4", "PETROBRAS PN");

  auto e = AmbienteCarga::Janela("PETR4");
  // Counts the calls to maxMin, since a load must make exactly one and not one per step.
  int repinturas = 0;
  teste::CargaFalsa g = amb.Carga();
  g.f.maxMin = [&] { ++repinturas; };
  ASSERT_EQ(CarregaPapel(e, g), FimCarga::Carregada) << e.avisoCarga;
  teste::ConfereSerie(e.serie, teste::Esperadas(dias));

  EXPECT_EQ(e.valores.titulo, "PETR4 (D) - PETROBRAS PN - Quorvex - http://127.0.0.1");
  EXPECT_EQ(e.legendaBarra, "PETR4 (D) - PETROBRAS PN - 1");
  EXPECT_EQ(e.tagTicker, "PETR4");
  EXPECT_EQ(e.d0, std::to_string(dias.front().dia));
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "PAPEL-1-1"), "PETR4");
  // The settings keep the newest day loaded, while the window itself keeps the first one.
  EXPECT_EQ(LeConfig("Quorvex", "DataN", "1-1"), std::to_string(dias.back().dia));
  EXPECT_EQ(e.dataCalendario, dias.back().dia);
  EXPECT_TRUE(e.timerQM);
  EXPECT_TRUE(e.timer1);
  EXPECT_EQ(e.corQM, CorCotacao::VermelhoClaro);  // the newest bar is older than today
  EXPECT_EQ(e.valores.chkLogTag, 1);
  EXPECT_EQ(repinturas, 1);
  EXPECT_EQ(e.objetos.retas, (std::vector<std::string>{"_", ""}));
}

// nome becomes part of the generated test name, so it must be unique and hold only letters, digits
// and underscores. dolarUlt has an effect only together with dolar.
struct CasoPeriodo {
  const char* nome;
  Periodo periodo;
  bool dolar, dolarUlt, correcoes;
};

class PeriodosEOpcoes : public testing::TestWithParam<CasoPeriodo> {};

TEST_P(PeriodosEOpcoes, BarrasComoOsDiasDao) {
  const CasoPeriodo& c = GetParam();
  AmbienteCarga amb;
  const auto dias = GeraHistorico(23, 400);
  amb.GravaDias("PETR4", dias, c.dolar);
  const std::vector<EventoCorporativo> eventos = {
      Evento("PETR4", dias[300].dia, 1000, "2000000000", "2023010110"),
      Evento("PETR4", dias[120].dia, 1950, "1000000000", "2022010110"),
      Evento("PETR4", 20300101, 3000, "1000000000", "2024010110"),  // after the newest bar
  };
  for (const auto& ev : eventos) amb.GravaEvento("PETR4", ev);
  const int64_t ultimaTaxa = 48123;
  // This rate goes to the main database, while the daily rates lie in the symbol's own. Only the
  // case with dolarUlt uses it.
  amb.GravaDolarPrincipal("20240314", ultimaTaxa);

  // The "$" at the end of the ticker is what asks for the dollar chart; the rows are still stored
  // under PETR4.
  auto e = AmbienteCarga::Janela(c.dolar ? "PETR4$" : "PETR4", c.periodo);
  e.mnuCotad = c.correcoes;
  e.mnuDolarUlt = c.dolarUlt;
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;

  // The base picks the conversion: 48123 restates prices at the newest rate, 10000 divides by each
  // day's own rate, and 0 leaves them in reais.
  auto esperadas = teste::Esperadas(dias, c.dolar ? (c.dolarUlt ? double(ultimaTaxa) : 10000.0) : 0.0);
  // Corrections come before grouping. An event in the middle of a week changes only the days
  // before it, which can no longer be told apart once the week is one bar.
  if (c.correcoes) teste::AjustaEsperadas(esperadas, eventos);
  if (c.periodo != Periodo::Diario) esperadas = teste::AgrupaEsperadas(esperadas, c.periodo == Periodo::Semanal);
  teste::ConfereSerie(e.serie, esperadas, c.correcoes);
  // Only the daily chart leaves this timer running.
  EXPECT_EQ(e.timerQM, c.periodo == Periodo::Diario);
  if (c.periodo != Periodo::Diario) {
    EXPECT_FALSE(e.valores.baseBarraAgrupada.empty());
  }
  if (c.dolar) {
    EXPECT_NE(e.valores.titulo.find("(Dolarizado)"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PeriodosEOpcoes,
    testing::Values(CasoPeriodo{"Diario", Periodo::Diario, false, false, false},
                    CasoPeriodo{"Semanal", Periodo::Semanal, false, false, false},
                    CasoPeriodo{"Mensal", Periodo::Mensal, false, false, false},
                    CasoPeriodo{"DolarDoDia", Periodo::Diario, true, false, false},
                    CasoPeriodo{"DolarUltimo", Periodo::Diario, true, true, false},
                    CasoPeriodo{"Corrigido", Periodo::Diario, false, false, true},
                    CasoPeriodo{"SemanalCorrigido", Periodo::Semanal, false, false, true},
                    CasoPeriodo{"MensalDolarCorrigido", Periodo::Mensal, true, false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CarregaPapel, IbovEmbaralhadoComLinhasSemNegocio) {
  AmbienteCarga amb;
  auto dias = GeraHistorico(5, 120, 20100104, 0.1);
  amb.GravaDias("IBOV", dias);
  {
    // Rows without any data ("V" in the five tested columns) make no bar.
    BancoDados b = amb.Banco("IBOV");
    // The markers are written unscrambled, as GravaDias also leaves them. The date is not among
    // the expected days, so the row must vanish from the series without stopping the load.
    ASSERT_TRUE(b.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                          "VALUES ('IBOV', '20101231', 'V', 'V', 'V', 'V', 'V', 'V', 'V')"));
  }
  auto e = AmbienteCarga::Janela("IBOV");
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;
  teste::ConfereSerie(e.serie, teste::Esperadas(dias));
}

// Over the same days, a load that restores the cached series and reads only
// the newer rows gives the series a cold read gives, for random histories
// with events dated before, inside and after the cached part.
TEST(CarregaPapel, CacheRestauradoMaisLinhasNovasIgualACargaFria) {
  struct Caso {
    const char* ticker;
    Periodo periodo;
    bool megaHist, dolarUlt;
  } casos[] = {{"PETR4", Periodo::Diario, true, false},
               {"PETR4", Periodo::Semanal, true, false},
               {"PETR4$", Periodo::Diario, true, true},
               {"PETR4", Periodo::Diario, false, false}};
  for (unsigned semente = 1; semente <= 3; ++semente) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(testing::Message() << "seed " << semente << " " << caso.ticker << " " << caso.megaHist);
      AmbienteCarga amb;
      std::mt19937 rng(semente);
      // 900 to 1199 days, which is more than the 753-day window of the last case, so that window
      // really cuts the history.
      const auto dias = GeraHistorico(semente * 7, 900 + static_cast<int>(rng() % 300));
      // Leaves between 1 and 200 days for the second load. With 1000 days and a draw of 37 the cut
      // is 962, so 38 days are new.
      const size_t corte = dias.size() - 1 - rng() % 200;
      const std::vector<DiaHistorico> antigos(dias.begin(), dias.begin() + static_cast<long>(corte));
      const std::vector<DiaHistorico> novos(dias.begin() + static_cast<long>(corte), dias.end());
      for (int i = 0; i < 4; ++i) {
        // Drawn from the whole history, so an event can fall in the cached part or among the days
        // that are stored only later.
        const int32_t data = dias[rng() % dias.size()].dia;
        amb.GravaEvento("PETR4", Evento("PETR4", data, 500 + static_cast<int>(rng() % 3000),
                                        i % 2 ? "2000000000" : "1000000000", "202001011" + std::to_string(i)));
      }
      // Its release stamp ends in 19 and the four above end in 10 to 13, so this is the newest one
      // and the value CORR2 must hold after the first load.
      amb.GravaEvento("PETR4", Evento("PETR4", 20300101, 1000, "1000000000", "2020010119"));
      amb.GravaDolarPrincipal("20240101", 51234);
      amb.GravaDias("PETR4", antigos, true);

      // Every load gets a new window, so only the databases and the settings can carry anything
      // from one load to the next.
      auto janela = [&] {
        auto e = AmbienteCarga::Janela(caso.ticker, caso.periodo);
        e.mnuCotad = true;
        e.megaHist = caso.megaHist;
        e.mnuDolarUlt = caso.dolarUlt;
        return e;
      };
      auto primeira = janela();
      ASSERT_EQ(CarregaPapel(primeira, amb.Carga()), FimCarga::Carregada) << primeira.avisoCarga;
      // The windowed and the full history are cached under different keys. The test has to read
      // and write the same one the load uses.
      const bool r753 = ChaveCache753(caso.periodo, caso.megaHist, caso.ticker);
      // Both texts are kept here because the cache is erased below for the cold load and must come
      // back exactly as the first load left it.
      const std::string cot = LeConfig("Quorvex", "Graficos", ChaveCache(caso.ticker, r753, "COT2"));
      const std::string corr = LeConfig("Quorvex", "Graficos", ChaveCache(caso.ticker, r753, "CORR2"));
      ASSERT_FALSE(cot.empty());
      ASSERT_EQ(corr, "2020010119");

      amb.GravaDias("PETR4", novos, true);
      // The cold reference reads the same days as the restore covers: for the
      // 753-day window, from the first cached day on.
      if (!caso.megaHist) {
        BancoDados b = amb.Banco("PETR4");
        ASSERT_TRUE(b.Executa("DELETE FROM tblCot WHERE Data < ?", {std::to_string(primeira.serie.Dia(1))}));
      }
      // Without this the reference load could start from the cached bars and would no longer be an
      // independent reading of all rows.
      ApagaCacheSimbolo(caso.ticker);
      auto fria = janela();
      fria.megaHist = true;  // all the rows the database holds now
      ASSERT_EQ(CarregaPapel(fria, amb.Carga()), FimCarga::Carregada) << fria.avisoCarga;

      // Back to the first load's cache; an old row changed in the database
      // afterwards shows that the restore did not read it again.
      GravaCacheCot(caso.ticker, r753, corr, "CORR2");
      GravaCacheCot(caso.ticker, r753, cot, "COT2");
      {
        BancoDados b = amb.Banco("PETR4");
        // If the warm load read this row again, its high would be 999999.99 before any correction
        // and the comparison with the cold series would fail.
        ASSERT_TRUE(b.Executa("UPDATE tblCot SET Max = '99999999' WHERE Data = ?",
                              {std::to_string(primeira.serie.Dia(1))}));
      }
      auto quente = janela();
      ASSERT_EQ(CarregaPapel(quente, amb.Carga()), FimCarga::Carregada) << quente.avisoCarga;
      // Compares the complete series, not just the prices, so anything the restore loses shows up
      // here.
      EXPECT_TRUE(quente.serie == fria.serie);
      EXPECT_EQ(quente.valores.chkLogTag, fria.valores.chkLogTag);
      EXPECT_NE(LeConfig("Quorvex", "Graficos", ChaveCache(caso.ticker, r753, "COT2")), cot);  // extended
    }
  }
}

TEST(CarregaPapel, IntradayDoTextoGuardado) {
  AmbienteCarga amb;
  amb.GravaPapel("PETR4", "PETROBRAS PN (LOTE PADRAO)");
  SessaoAtual().Log_HVerao = "1020240301";
  // 10:00 and 10:05; a repeat; a record older than the newest bar; a record
  // with a word for a price; an after-market record (early close from the
  // switch day on); a last record without its "@".
  GravaConfig("Quorvex", "Graficos", "PETR4-Intraday5",
              "cabecalho?202403151000|2850|2870|2880|2840|120000|85|3430000|@\r\n"
              "202403151005|2870|2860|2875|2855|90000|60|2580000|x|@"
              "202403151005|2870|2860|2875|2855|90000|60|2580000|@"
              "202403150955|1|1|1|1|1|1|1|@"
              "202403151010|abc|2860|2875|2855|90000|60|2580000|@"
              "202403151740|2860|2860|2875|2855|1|1|1|@"
              "202403151015|2860|2860|2875|2855|1|1|1|");
  auto e = AmbienteCarga::Janela("PETR4", Periodo::Intraday);
  std::vector<std::string> pedidos;
  teste::CargaFalsa g = amb.Carga();
  g.f.baixaHistorico = [&](const std::string& p) { pedidos.push_back(p); };
  ASSERT_EQ(CarregaPapel(e, g), FimCarga::Carregada) << e.avisoCarga;
  // Only 10:00 and 10:05 survive. The repeated 10:05 adds no bar, and the older, unreadable,
  // after-market and unterminated records are left out without failing the load.
  ASSERT_EQ(e.serie.n(), 2);
  EXPECT_EQ(e.serie.Data(1), "15/03/24 10:00");
  EXPECT_EQ(e.serie.Data(2), "15/03/24 10:05");
  // After the stamp a record holds open, close, high, low, volume, trades and money. The close
  // comes second, unlike in the daily rows: 2850 and 2870 give 28.5 and 28.7.
  EXPECT_DOUBLE_EQ(e.serie.Abert(1), 28.5);
  EXPECT_DOUBLE_EQ(e.serie.Fech(1), 28.7);
  EXPECT_EQ(e.serie.TextoVol(1), "120000");
  EXPECT_EQ(e.serie.TextoNeg(1), "85");
  EXPECT_DOUBLE_EQ(e.serie.Reais(1), 34300);
  EXPECT_EQ(e.d0, "20240315");
  // For intraday the full stamp with hour and minute is kept, not just the day.
  EXPECT_EQ(LeConfig("Quorvex", "DataN", "1-1"), "202403151005");
  // The literal is split before "5" because a hex escape takes in every hex digit that follows;
  // joined, \xA3 and 5 would be read as one number.
  EXPECT_EQ(pedidos, std::vector<std::string>{"PETR4-Intraday@200\xC2\xA3" "5"});  // a new symbol
  // The lower of the two lows, 28.40 and 28.55.
  EXPECT_DOUBLE_EQ(e.menorMinimo, 28.4);
}

TEST(CarregaPapel, IntradayCorrigidoPeloFechamentoOficial) {
  AmbienteCarga amb;
  amb.GravaPapel("PETR4", "PETROBRAS PN");
  // The official close of 24.50 lies in the daily table, while the intraday text saved below ends
  // that day at 24.40.
  amb.GravaDias("PETR4", {DiaHistorico{20240319, 2400, 2500, 2390, 2450, 10, 10, 10}});
  amb.GravaEvento("PETR4", Evento("PETR4", 20240320, 1225, "2000000000", "2024032010"));
  GravaConfig("Quorvex", "Graficos", "PETR4-Intraday5",
              "202403191755|2400|2440|2460|2390|100|5|1000|@202403201000|1200|1210|1220|1190|100|5|1000|@");
  auto e = AmbienteCarga::Janela("PETR4", Periodo::Intraday);
  e.mnuCotad = true;
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;
  ASSERT_EQ(e.serie.n(), 2);
  // The day's official close 24.50 replaces the last bar's 24.40; factor 0.5.
  EXPECT_DOUBLE_EQ(e.serie.Fech(1), 12.25);
  EXPECT_DOUBLE_EQ(e.serie.Abert(1), 12);
  // Volume moves the other way: 100 times the ratio of 2.
  EXPECT_DOUBLE_EQ(e.serie.Vol(1), 200);
  // This bar is on the event day itself, already at the new price, so it stays at 12.
  EXPECT_DOUBLE_EQ(e.serie.Abert(2), 12);
}

TEST(CarregaPapel, SemLinhasVoltaAoPapelAnteriorOuAoIbov) {
  AmbienteCarga amb;
  amb.GravaDias("PETR4", GeraHistorico(3, 50));
  const auto ibov = GeraHistorico(4, 30);
  amb.GravaDias("IBOV", ibov);

  auto e = AmbienteCarga::Janela("PETR4", Periodo::Semanal);
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada);
  const SerieBarras petr4 = e.serie;
  e.valores.ticker = "XPTO3";
  // Falling back still returns Carregada, so a caller learns that the symbol was not found only by
  // looking at the ticker afterwards. The period and the series are those of the previous load.
  EXPECT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada);
  EXPECT_EQ(e.valores.ticker, "PETR4");
  EXPECT_EQ(e.valores.periodo, Periodo::Semanal);
  EXPECT_TRUE(e.serie == petr4);

  // This window has loaded nothing before, so there is no symbol to return to. It ends on IBOV,
  // and the intraday period it asked for becomes daily.
  auto nova = AmbienteCarga::Janela("XPTO3", Periodo::Intraday);
  EXPECT_EQ(CarregaPapel(nova, amb.Carga()), FimCarga::Carregada);
  EXPECT_EQ(nova.valores.ticker, "IBOV");
  EXPECT_EQ(nova.valores.periodo, Periodo::Diario);
  EXPECT_FALSE(nova.intraHabilitado);
  EXPECT_FALSE(nova.visao.IgnoraEventos);
  EXPECT_EQ(nova.serie.n(), static_cast<int>(ibov.size()));
}

TEST(CarregaPapel, IbovSemLinhasDesisteEAmostraSegueEmDiario) {
  {
    // Each block has its own environment, so the IBOV rows stored in the second cannot satisfy the
    // first.
    AmbienteCarga amb;
    auto e = AmbienteCarga::Janela("IBOV", Periodo::Semanal);
    int ponteiroPadrao = 0;
    teste::CargaFalsa g = amb.Carga();
    g.f.ponteiroMouse = [&](int p) { ponteiroPadrao += p == 0; };
    // IBOV is itself the last resort, so without rows there is nothing left to fall back on and
    // the retries must come to an end.
    EXPECT_EQ(CarregaPapel(e, g), FimCarga::Desistiu);
    EXPECT_EQ(e.serie.n(), 0);
    EXPECT_EQ(e.valores.periodo, Periodo::Diario);
    EXPECT_EQ(ponteiroPadrao, 4);  // the first try and three retries
    EXPECT_EQ(e.avisoCarga, "IBOV: sem cotações");
  }
  {
    AmbienteCarga amb;
    amb.GravaDias("IBOV", {DiaHistorico{20041229, 100, 110, 90, 105, 1, 1, 1},
                           DiaHistorico{20041230, 105, 115, 95, 110, 1, 1, 1}});
    // The rows do exist here, so the load succeeds, yet the monthly period asked for is still
    // replaced by the daily one.
    auto e = AmbienteCarga::Janela("IBOV", Periodo::Mensal);
    EXPECT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada);
    EXPECT_EQ(e.valores.periodo, Periodo::Diario);
    EXPECT_EQ(e.serie.n(), 2);
  }
}

TEST(CarregaPapel, FalhaApagaSoOCacheDoPapel) {
  AmbienteCarga amb;
  auto dias = GeraHistorico(9, 40);
  // A dollar chart at the newest rate, and the main database has no rate.
  amb.GravaDias("PETR4", dias, true);
  // The first two keys belong to the failing ticker, one for the full history and one for the
  // 753-day window, and both must go. The others differ by symbol or by kind of data and must
  // survive.
  for (const char* chave : {"PETR4$-COT2", "PETR4$-753-CORR2", "VALE3-COT2", "PETR4-Intraday5"})
    GravaConfig("Quorvex", "Graficos", chave, "x");

  auto e = AmbienteCarga::Janela("PETR4$");
  // The newest rate is looked up in the main database, so the rates just stored beside PETR4 do
  // not help and the base is invalid.
  e.mnuDolarUlt = true;
  EXPECT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Falhou);
  EXPECT_EQ(e.avisoCarga, "Base do dólar inválida");
  EXPECT_EQ(e.serie.n(), 40);  // the bars built stay
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "PETR4$-COT2"), "");
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "PETR4$-753-CORR2"), "");
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "VALE3-COT2"), "x");
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "PETR4-Intraday5"), "x");
  EXPECT_TRUE(std::filesystem::exists(CaminhoBanco(PapelBanco::BancoPapel, "PETR4")));
  BancoDados b = amb.Banco("PETR4");
  // A failed load clears saved texts only; the stored quotes are untouched.
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblCot").Inteiro(), 40);
}

// A damaged row or event costs that row or event only, and the window says
// which.
TEST(CarregaPapel, LinhaEEventoIlegiveisSaoPuladosEAvisados) {
  AmbienteCarga amb;
  auto dias = GeraHistorico(9, 40, 20240102);
  amb.GravaDias("PETR4", dias);
  {
    BancoDados b = amb.Banco("PETR4");
    ASSERT_TRUE(b.Executa("UPDATE tblCot SET Min = 'abc' WHERE Data = ?", {std::to_string(dias[25].dia)}));
  }
  // The older event is damaged; the newer still halves the history before it.
  amb.GravaEvento("PETR4", Evento("PETR4", dias[10].dia, 0, "1000000000", "2024010110"));
  // The price of 0 is a placeholder, overwritten below.
  amb.GravaEvento("PETR4", Evento("PETR4", dias[30].dia, 0, "1000000000", "2024020110"));
  {
    BancoDados b = amb.Banco("PETR4");
    // Evento takes the price as an int, so text that is not a number can only be put in by SQL.
    ASSERT_TRUE(b.Executa("UPDATE tblEX SET PrecoNovo = 'abc' WHERE Libera = '2024010110'"));
    // Half the close of the day before the event, which makes the correction factor about 0.5.
    ASSERT_TRUE(b.Executa("UPDATE tblEX SET PrecoNovo = ? WHERE Libera = '2024020110'",
                          {std::to_string(dias[29].fech / 2)}));
  }
  // An entry is there beforehand, so the empty value checked at the end shows that the load
  // removed it and did not merely skip writing one.
  GravaConfig("Quorvex", "Graficos", "PETR4-COT2", "x");

  auto e = AmbienteCarga::Janela("PETR4");
  e.mnuCotad = true;
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada);
  ASSERT_EQ(e.serie.n(), 39);
  EXPECT_EQ(e.serie.Dia(39), dias.back().dia);  // the newer history is all there
  // Bars 1 to 25 are days 0 to 24. Day 25 is the damaged one, so bar 26 is day 26.
  EXPECT_EQ(e.serie.Dia(26), dias[26].dia);
  const auto data = [&](size_t i) { return AMDParaData(std::to_string(dias[i].dia)); };
  EXPECT_EQ(e.avisoCarga, "Cotação ignorada: " + data(25) + " (Min inválido \"abc\"); Correção não aplicada: evento de " +
                              data(10) + ", liberado em 2024010110 (preço novo inválido \"abc\")");
  // The tolerance covers the whole-number halving: a close of 2901 gives a new price of 1450, a
  // factor of 0.49983 instead of 0.5.
  EXPECT_NEAR(e.serie.Fech(1), dias[0].fech / 200.0, dias[0].fech / 100.0 * 1e-3);  // halved
  EXPECT_DOUBLE_EQ(e.serie.Fech(39), dias[39].fech / 100.0);
  // Not cached: the next load reads the row again and says so again.
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "PETR4-COT2"), "");
}

TEST(CarregaPapel, DecisaoDoDownloadDeHistorico) {
  struct Caso {
    const char* tag;
    const char* ticker;
    Periodo periodo;
    // Sets two menu options at once, since the bound applies only with corrections on and the
    // maximum history off.
    bool janela753;  // corrections on without the maximum history: a date bound
    // A null pointer means that no request may be sent. Otherwise the text is the symbol, the
    // period, a count and the interval.
    const char* pedido;
  } casos[] = {
      {"", "PETR4", Periodo::Diario, false, nullptr},  // a new symbol on a daily chart
      {"PETR4", "PETR4", Periodo::Diario, false, "PETR4-Di\xC3\xA1rio@200\xC2\xA3" "5"},
      {"PETR4", "PETR4", Periodo::Diario, true, nullptr},
      {"PETR4", "PETR4", Periodo::Semanal, false, nullptr},
      {"PETR4", "VALE3", Periodo::Semanal, false, nullptr},
      {"PETR4", "VALE3", Periodo::Intraday, false, "VALE3-Intraday@200\xC2\xA3" "5"},
      {"PETR4", "D", Periodo::Diario, true, "PETR4-Di\xC3\xA1rio@200\xC2\xA3" "5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.ticker << " " << static_cast<int>(c.periodo));
    AmbienteCarga amb;
    // Both symbols get rows and a description, so no case falls back to another symbol and changes
    // the request that way.
    for (const char* p : {"PETR4", "VALE3"}) {
      amb.GravaDias(p, GeraHistorico(2, 30));
      amb.GravaPapel(p, p);
    }
    auto e = AmbienteCarga::Janela(c.ticker, c.periodo);
    // Stands for the symbol the window loaded last. A ticker that differs from it counts as new,
    // which turns the daily request off and leaves the intraday one on. With the ticker "D" the
    // request names this symbol instead, and it is sent even with the date bound.
    e.tagTicker = c.tag;
    e.mnuCotad = c.janela753;
    e.megaHist = !c.janela753;
    std::vector<std::string> pedidos;
    teste::CargaFalsa g = amb.Carga();
    g.f.baixaHistorico = [&](const std::string& p) { pedidos.push_back(p); };
    EXPECT_EQ(CarregaPapel(e, g), FimCarga::Carregada) << e.avisoCarga;
    if (c.pedido) {
      EXPECT_EQ(pedidos, std::vector<std::string>{c.pedido});
      EXPECT_EQ(LeConfig("Quorvex", "Pref", "INTRA-C"), "1-1");
    } else {
      EXPECT_TRUE(pedidos.empty());
    }
  }
}

TEST(CarregaPapel, MarcasDaCarteiraSoNoDiario) {
  AmbienteCarga amb;
  const auto dias = GeraHistorico(8, 30);
  amb.GravaDias("PETR4", dias);
  // Opens the shared portfolio connection that ConexaoCart uses below. It is closed again before
  // the marks are built.
  ASSERT_TRUE(ConCart(amb.Programa()));
  for (auto [ativo, d1, d2, fechado] :
       {std::tuple{"PETR4", dias[5].dia, dias[10].dia, 1}, std::tuple{"PETR4", dias[20].dia, 0, 0},
        std::tuple{"VALE3", dias[7].dia, dias[8].dia, 1}})
    ASSERT_TRUE(ConexaoCart().Executa("INSERT INTO tblCart (Ativo, Data1, Data2, Fechado) VALUES (?, ?, ?, ?)",
                                      {ativo, std::to_string(d1), d2 ? std::to_string(d2) : "", fechado}));
  FechaCart();

  // The windows keep only a pointer to this object, so it has to outlive both loads.
  const MarcasDaCarteira carteira(amb.Programa());
  for (Periodo periodo : {Periodo::Diario, Periodo::Semanal}) {
    auto e = AmbienteCarga::Janela("PETR4", periodo);
    e.mnuComprVend = true;
    e.marcasCarteira = &carteira;
    ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;
    for (int k = 1; k <= e.serie.n(); ++k) {
      const bool diario = periodo == Periodo::Diario;
      // Days count from 0 and bars from 1, so purchases on days 5 and 20 mark bars 6 and 21. The
      // second position is still open and has no sale date, so only bar 11 is a sale. The VALE3
      // trade must leave bars 8 and 9 unmarked.
      EXPECT_EQ(e.serie.MarcaCompra(k), diario && (k == 6 || k == 21)) << k;
      EXPECT_EQ(e.serie.MarcaVenda(k), diario && k == 11) << k;
    }
  }
  // A program without a portfolio marks nothing.
  auto e = AmbienteCarga::Janela("PETR4");
  e.mnuComprVend = true;
  ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;
  for (int k = 1; k <= e.serie.n(); ++k) EXPECT_FALSE(e.serie.MarcaCompra(k) || e.serie.MarcaVenda(k)) << k;
}

TEST(CarregaPapel, BarraVivaDaCabecaGuardadaForaDeLinha) {
  AmbienteCarga amb;
  amb.GravaDias("PETR4", {DiaHistorico{20240314, 100, 110, 90, 105, 1, 1, 1}});
  GravaConfig("Quorvex", "Cotacoes", "PETR4", "15/03/24 17:05:42|2850|2900|2910|2830|950|15|31230|");
  // Both loads see the same stored day and the same saved quote; only the session mode decides
  // whether the quote becomes a bar.
  for (const char* modo : {"Teste", ""}) {
    SessaoAtual().ModoTeste = modo;
    auto e = AmbienteCarga::Janela("PETR4");
    ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada);
    if (*modo) {
      // One bar from the database and one from the saved quote, whose seconds are dropped in the
      // bar's time.
      ASSERT_EQ(e.serie.n(), 2);
      EXPECT_EQ(e.serie.Data(2), "15/03/24 17:05");
      EXPECT_DOUBLE_EQ(e.serie.Fech(2), 29);
      EXPECT_EQ(e.legendaQM, "\xC3\x9Alt Cot: 15/03/24 17:05");
      EXPECT_TRUE(e.barraViva);
      EXPECT_TRUE(e.shpONVerde);
      EXPECT_EQ(e.corQM, CorCotacao::Amarelo);  // today's quote: not stale
      // Stays at the last day from the database, so the live bar is not recorded as loaded
      // history.
      EXPECT_EQ(LeConfig("Quorvex", "DataN", "1-1"), "20240314");
      // The lowest low is still that of the stored day, 90 hundredths, against 28.30 in the quote.
      EXPECT_DOUBLE_EQ(e.menorMinimo, 0.9);
    } else {
      EXPECT_EQ(e.serie.n(), 1);
      EXPECT_EQ(e.legendaQM, " ");
    }
  }
}

// No quotes are stored, so a load that went past the readiness check could not end this way. The
// saved number of days still replaces the zoom of 1, and the empty tag shows that no symbol was
// taken on.
TEST(CarregaPapel, AntesDaJanelaProntaSoAjustaOZoom) {
  AmbienteCarga amb;
  GravaConfig("Quorvex", "Pref", "Dias", "120");
  auto e = AmbienteCarga::Janela("PETR4");
  e.pronta = false;
  e.zoom = "1";
  EXPECT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::NaoPronta);
  EXPECT_EQ(e.zoom, "120");
  EXPECT_EQ(e.visao.Dias, 120);
  EXPECT_EQ(e.tagTicker, "");
}

TEST(CarregaPapel, SugestaoDaCargaEmTblSugest) {
  AmbienteCarga amb;
  amb.GravaDias("PETR4", GeraHistorico(1, 20));
  amb.GravaPapel("PETR4", "PETROBRAS PN");
  // The second pass must update the row of the first: one row remains and its access count is 2.
  for (int vez = 1; vez <= 2; ++vez) {
    auto e = AmbienteCarga::Janela("PETR4");
    e.mnuCotad = true;
    ASSERT_EQ(CarregaPapel(e, amb.Carga()), FimCarga::Carregada) << e.avisoCarga;
    // The cent sign marks that corrections are switched on, even though no event is stored. It
    // belongs to the title only and is absent from the description saved in tblSugest.
    EXPECT_EQ(e.valores.titulo, "PETR4 (D) - PETROBRAS PN (\xC2\xA2) - Quorvex - http://127.0.0.1");
  }
  ASSERT_TRUE(ConSup(amb.Programa()));
  const Resultado r = ConexaoSup().Consulta("SELECT Papel, Descr, Tempo, Graf, Acessos, Data FROM tblSugest");
  FechaSup();
  ASSERT_EQ(r.Tamanho(), 1u);
  EXPECT_EQ(r[0].Texto("Papel"), "PETR4");
  EXPECT_EQ(r[0].Texto("Descr"), "PETROBRAS PN");
  EXPECT_EQ(r[0].Texto("Tempo"), "D");
  EXPECT_EQ(r[0]["Graf"].Inteiro(), 1);
  EXPECT_EQ(r[0]["Acessos"].Inteiro(), 2);
  // The day comes from the environment's fixed clock, not from the newest quote.
  EXPECT_EQ(r[0].Texto("Data"), "20240315");
}

}  // namespace
}  // namespace qv
