// The live-quote timer's tick: the next interval, the feeder's record and
// when the full live update runs.
#include "feeds/timer_qm.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The base is a daily chart whose last bar has a date without a time. The tag holds, as text, the
// second of the last full update, and agora is the current second.
EntradaTiqueQM Entrada(int intervalo, std::string tag, double agora) {
  EntradaTiqueQM e;
  e.intervalo = intervalo;
  e.tag = std::move(tag);
  e.agora = agora;
  e.periodo = 'D';
  e.dataUltimaBarra = "14/03/24";
  return e;
}

// A 1000 ms interval goes to 400, and the other values tried return to 1000. On a slow link the
// result is 1100 whatever came before.
TEST(TimerQM, IntervalsAlternateAndTheSlowLinkHoldsThemAt1100) {
  const struct {
    int antes;
    bool lenta;
    int depois;
  } casos[] = {{1000, false, 400}, {400, false, 1000}, {100, false, 1000}, {10000, false, 1000},
               {60000, false, 1000}, {1000, true, 1100}, {400, true, 1100}, {10000, true, 1100}};
  for (const auto& c : casos) {
    EntradaTiqueQM e = Entrada(c.antes, "36000", 36001);
    e.internetLenta = c.lenta;
    EXPECT_EQ(DecideTiqueQM(e).intervalo, c.depois) << c.antes << (c.lenta ? " lenta" : "");
  }
}

TEST(TimerQM, The900SignalUpdatesAtOnceWithoutReadingTheFeeder) {
  // The slow link and the "-err" record would each change the outcome on an ordinary tick; the 900
  // interval overrides both. The fraction is dropped from the new tag: 36001.4 is stored as 36001.
  EntradaTiqueQM e = Entrada(900, "36000", 36001.4);
  e.internetLenta = true;
  e.usaFeeder = true;
  e.registroFeeder = "PETR4-err";
  const TiqueQM t = DecideTiqueQM(e);
  EXPECT_EQ(t.intervalo, 100);
  EXPECT_TRUE(t.atualiza);
  EXPECT_EQ(t.tag, "36001");
  EXPECT_FALSE(t.apagaRegistro);
}

// Times count from the tag at 36000. A plain daily or intraday chart is due at 6 s; the weekly
// chart and the daily one with a live bar are not, while 31 s is enough for monthly and live
// daily. A bar is live when its date carries a time. A usable feeder record also stretches the
// wait, and is looked at before the bad-internet flag, which otherwise makes the update due after
// 1 s.
TEST(TimerQM, WhenTheFullUpdateIsDue) {
  const struct {
    const char* nome;
    char periodo;
    const char* dataUltima;
    const char* tag;
    double agora;
    bool usaFeeder;
    const char* registro;
    bool internetRuim;
    bool atualiza;
  } casos[] = {
      {"no tag yet", 'D', "14/03/24", "", 36000, false, "", false, true},
      {"daily, 5 s", 'D', "14/03/24", "36000", 36005, false, "", false, false},
      {"daily, 6 s", 'D', "14/03/24", "36000", 36006, false, "", false, true},
      {"intraday, 6 s", 'I', "14/03/24 10:00", "36000", 36006, false, "", false, true},
      {"weekly, 6 s", 'S', "11/03/24", "36000", 36006, false, "", false, false},
      {"monthly, 31 s", 'M', "01/03/24", "36000", 36031, false, "", false, true},
      {"daily live bar, 6 s", 'D', "15/03/24 10:05:00", "36000", 36006, false, "", false, false},
      {"daily live bar, 31 s", 'D', "15/03/24 10:05:00", "36000", 36031, false, "", false, true},
      {"slow internet", 'S', "11/03/24", "36000", 36001, false, "", true, true},
      {"feeder record, 10 s", 'S', "11/03/24", "36000", 36010, true, "PETR4-22,5-1-22-23-21-100-10-2250-15/03/2024 10:00:00", false, false},
      {"feeder record, 31 s", 'S', "11/03/24", "36000", 36031, true, "PETR4-22,5-1-22-23-21-100-10-2250-15/03/2024 10:00:00", false, true},
      {"feeder record beats slow internet", 'S', "11/03/24", "36000", 36001, true, "PETR4-22,5", true, false},
      {"two-character record is none", 'S', "11/03/24", "36000", 36001, true, "ab", true, true},
  };
  for (const auto& c : casos) {
    EntradaTiqueQM e = Entrada(1000, c.tag, c.agora);
    e.periodo = c.periodo;
    e.dataUltimaBarra = c.dataUltima;
    e.usaFeeder = c.usaFeeder;
    e.registroFeeder = c.registro;
    e.internetRuim = c.internetRuim;
    const TiqueQM t = DecideTiqueQM(e);
    EXPECT_EQ(t.atualiza, c.atualiza) << c.nome;
    // The tag moves to the current second just when an update is due. Otherwise it keeps its old
    // value, so that the elapsed time goes on growing from tick to tick.
    EXPECT_EQ(t.tag, c.atualiza ? std::to_string(static_cast<long>(c.agora)) : std::string(c.tag)) << c.nome;
  }
}

TEST(TimerQM, TheFeedersRecord) {
  EntradaTiqueQM e = Entrada(1000, "36000", 36001);
  e.usaFeeder = true;
  e.simbolo = ".IBOV";
  e.registroFeeder = "IBOV-120000-1";
  TiqueQM t = DecideTiqueQM(e);
  EXPECT_EQ(t.registroFazQM, ".IBOV-120000-1") << "a dotted symbol's record gets its dot";
  EXPECT_FALSE(t.intradayFazQM);

  // An error record is reported for deletion and is not handed on as a quote.
  e.registroFeeder = "IBOV-err";
  t = DecideTiqueQM(e);
  EXPECT_TRUE(t.apagaRegistro);
  EXPECT_EQ(t.registroFazQM, "");

  e.simbolo = "FORMULA";
  e.registroFeeder = "FORMULA-10-0-1";
  EXPECT_EQ(DecideTiqueQM(e).registroFazQM, "") << "a formula's record is composed elsewhere";
  EXPECT_TRUE(DecideTiqueQM(e).formula) << "by Texto3, for the last-bar update";
  // The same formula record is passed on unchanged for an intraday chart; on the daily chart above
  // it was held back and the formula flag set instead.
  e.periodo = 'I';
  t = DecideTiqueQM(e);
  EXPECT_EQ(t.registroFazQM, "FORMULA-10-0-1");
  EXPECT_TRUE(t.intradayFazQM);
  EXPECT_FALSE(t.formula);
}

TEST(TimerQM, NothingWhileTheSimulatorHoldsTheCharts) {
  // The 900 interval and the empty tag would each force an update, so this proves that the
  // simulator check comes first. The interval is returned as it was.
  EntradaTiqueQM e = Entrada(900, "", 36000);
  e.simuladorAberto = true;
  const TiqueQM t = DecideTiqueQM(e);
  EXPECT_FALSE(t.roda);
  EXPECT_FALSE(t.atualiza);
  EXPECT_EQ(t.intervalo, 900);
}

}  // namespace
}  // namespace qv
