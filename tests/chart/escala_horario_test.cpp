/*
 * Table-driven checks of when a bar counts as the last of its trading session, and of the last
 * weekday of the previous month. One helper builds a session from symbol, title, interval and
 * daylight-saving text, and the case table pairs it with a bar's time and the next bar's time. The
 * session rule is tested first as a whole, then through its time arithmetic, where bar start plus
 * interval is compared with an hhmm limit. The date function is tested separately on yyyymmdd
 * text, with malformed text giving an empty result.
 */
#include "chart/escala/horario_pregao.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Symbol and title come first here, not in the field order of the struct, so the designated
// initialisers below do the matching. An empty horarioVerao and an hDayTrade of 0 mean that
// neither setting is given.
SessaoPregao Sessao(const char* simbolo, const char* titulo, const char* intervalo, const char* verao = "",
                    int hDayTrade = 0) {
  return SessaoPregao{.intervalo = intervalo, .hDayTrade = hDayTrade, .simbolo = simbolo, .titulo = titulo,
                      .horarioVerao = verao};
}

// Times are bar starts written dd/mm/yy hh:mm, and an empty proxima stands for a series with no
// next bar.
struct CasoSessao {
  const char* nome;
  SessaoPregao sessao;
  const char* data;
  const char* proxima;
  bool fim;
};

TEST(HorarioPregaoBMF, RegrasPorContratoEData) {
  const SessaoPregao win = Sessao("WINM14", "WINM14 - MINI INDICE (BMF)", "5");
  // A 15-minute interval makes 17:45 add up to 17:60, so these cases fail unless minutes are
  // carried into the hour.
  const SessaoPregao dol15 = Sessao("DOLN14", "DOLN14 (BMF)", "15");
  // A contract that is neither WIN nor DOL: a next bar on another day ends the session even at
  // 11:00. With no next bar the time decides, so 11:00 is not an end and 17:50 is.
  const SessaoPregao di = Sessao("DI1F15", "DI1F15 (BMF)", "5");
  // Equity chart whose daylight-saving setting starts before the bars.
  const SessaoPregao acao10 = Sessao("PETR4", "PETR4 - PETROBRAS", "5", "10_20100101");
  // Same starting date as the previous session but mode 00, so the mode alone explains differing
  // results: on 14/03/16 the 16:50 bar ends the session in mode 10 and not here.
  const SessaoPregao acao = Sessao("PETR4", "PETR4 - PETROBRAS", "5", "00_20100101");
  // The date after the underscore lies beyond the bars' dates, which selects the next-bar rule: a
  // change of day, or no next bar, ends the session at whatever hour.
  const SessaoPregao acaoVerao = Sessao("PETR4", "PETR4", "5", "10_20991231");
  // Most cases come in pairs on either side of a limit. With a day-trade hour of 1700 and
  // 60-minute bars, 16:30 ends at 17:30 and passes the limit, while 15:30 ends at 16:30 and does
  // not. Daily bars carry no time, so a time test gives false for them and only the next-day rule
  // can give true.
  const CasoSessao casos[] = {
      {"WIN last bar of the day ends 17:55", win, "20/05/14 17:50", "21/05/14 09:00", true},
      {"WIN bar ending 17:50", win, "20/05/14 17:45", "20/05/14 17:50", false},
      {"WIN early last bar of the day", win, "20/05/14 11:00", "21/05/14 09:00", false},
      {"WIN last bar of the series", win, "20/05/14 17:50", "", true},
      {"DOL 17:45 + 15 carried to 18:00", dol15, "20/05/14 17:45", "20/05/14 18:00", true},
      {"DOL 17:30 + 15", dol15, "20/05/14 17:30", "20/05/14 17:45", false},
      {"DOL 90-minute bar 16:30 ends 18:00", Sessao("DOLN14", "(BMF)", "90"), "20/05/14 16:30", "", true},
      {"other BM&F contract: last bar of its day", di, "20/05/14 11:00", "21/05/14 09:00", true},
      {"other BM&F contract: last of the series", di, "20/05/14 11:00", "", false},
      {"other BM&F contract: last of the series at 17:50", di, "20/05/14 17:50", "", true},
      {"BM&F before 22/10/2012 inside daylight saving", Sessao("INDV12", "INDV12 (BMF)", "5", "10_20121021"),
       "10/10/12 11:00", "11/10/12 09:00", true},
      {"BM&F before 22/10/2012, mode 10: 17:30", Sessao("INDV12", "INDV12 (BMF)", "5", "10_20000101"),
       "10/10/12 17:25", "10/10/12 17:30", true},
      {"BM&F before 22/10/2012, other mode: 18:30", Sessao("INDV12", "INDV12 (BMF)", "5", "00_20000101"),
       "10/10/12 17:25", "10/10/12 17:30", false},
      {"day-trade hour 17:00, 60-minute bar 16:30", Sessao("PETR4", "PETR4", "60", "", 1700), "20/05/14 16:30",
       "20/05/14 17:30", true},
      {"day-trade hour 17:00, 60-minute bar 15:30", Sessao("PETR4", "PETR4", "60", "", 1700), "20/05/14 15:30",
       "20/05/14 16:30", false},
      {"day-trade hour 9999 is not set", Sessao("PETR4", "PETR4", "5", "00_20100101", 9999), "20/05/14 17:50",
       "", true},
      {"BTC until 23:59", Sessao("BTCUSD", "BTC", "5"), "20/05/14 23:55", "", true},
      {"BTC 23:50", Sessao("BTCUSD", "BTC", "5"), "20/05/14 23:50", "", false},
      {"equity mode 10 before 08/07/2013: 17:25", acao10, "10/01/13 17:20", "", true},
      {"equity mode 10 before 08/07/2013: 17:15", acao10, "10/01/13 17:15", "", false},
      {"equity mode 10 on 10/01/2014: 16:55", acao10, "10/01/14 16:50", "", true},
      {"equity mode 10 on 10/01/2014: 16:45", acao10, "10/01/14 16:45", "", false},
      {"equity mode 10 on 11/01/2016: 17:55", acao10, "11/01/16 17:50", "", true},
      {"equity mode 10 on 11/01/2016: 16:50", acao10, "11/01/16 16:50", "", false},
      {"equity mode 10 on 14/03/2016: 16:55", acao10, "14/03/16 16:50", "", true},
      {"equity other mode: 17:55", acao, "14/03/16 16:50", "", false},
      {"equity other mode: 17:50", acao, "14/03/16 17:50", "", true},
      {"equity inside daylight saving: next day", acaoVerao, "14/03/16 11:00", "15/03/16 10:00", true},
      {"equity inside daylight saving: same day", acaoVerao, "14/03/16 11:00", "14/03/16 11:05", false},
      {"equity inside daylight saving: no next bar", acaoVerao, "14/03/16 11:00", "", true},
      {"daily bar, time test", acao, "14/03/16", "15/03/16", false},
      {"daily bar, next-day rule", acaoVerao, "14/03/16", "15/03/16", true},
      {"daily bar on a BM&F contract", di, "14/03/16", "15/03/16", true},
      {"daily WIN bar", win, "14/03/16", "15/03/16", false},
  };
  for (const auto& c : casos) EXPECT_EQ(HorarioPregaoBMF(c.data, c.proxima, c.sessao), c.fim) << c.nome;
}

TEST(HorarioPregaoBMF, FimDeSessaoSomaIntervaloAoHorario) {
  // Each row is bar start, minutes, hhmm limit and expected result; reaching the limit exactly
  // counts as the end. 15:55 plus 120 minutes is 17:55 and meets 1755, while 15:50 gives 17:50 and
  // falls short. The malformed rows use limit 0, which a readable time would reach, so their false
  // can only come from rejecting the text.
  const std::tuple<const char*, int, int, bool> casos[] = {
      {"20/05/14 17:50", 5, 1755, true},   {"20/05/14 17:45", 5, 1755, false},
      {"20/05/14 17:45", 15, 1800, true},  {"20/05/14 15:55", 120, 1755, true},
      {"20/05/14 15:50", 120, 1755, false}, {"20/05/14 16:30", 90, 1800, true},
      {"20/05/14 17:50", 0, 1750, true},   {"20/05/2014 17:50", 5, 0, false},  // 16 characters
      {"20/05/14 1750 ", 5, 0, false},     {"20/05/14 xx:yy", 5, 0, false},
  };
  for (const auto& [data, intervalo, limite, fim] : casos)
    EXPECT_EQ(FimDeSessao(data, intervalo, limite), fim) << data << " " << intervalo;
  // An interval box that holds no number counts as 0 minutes.
  EXPECT_TRUE(HorarioPregaoBMF("20/05/14 18:00", "", Sessao("DOLN14", "(BMF)", "")));
  // With "abc" as 0 minutes the bar ends at 17:55, short of the 18:00 limit for DOL. Reading it as
  // 5 minutes would already turn this true.
  EXPECT_FALSE(HorarioPregaoBMF("20/05/14 17:55", "", Sessao("DOLN14", "(BMF)", "abc")));
}

// The result steps back from the month's end over a weekend: for 20141201, 30/11 is a Sunday, so
// Friday 28/11 is returned. Months 00 and 13, short text and letters in the year give an empty
// string.
TEST(UltimoDiaMesAnterior, FimDeMesEmDiaUtil) {
  const std::pair<const char*, const char*> casos[] = {
      {"20130301", "20130228"},  // Thursday
      {"20150301", "20150227"},  // 28/02 is a Saturday
      {"20140101", "20131230"},  // the year's turn: 30 December
      {"20190101", "20181228"},  // 30/12/2018 is a Sunday
      {"20160301", "20160229"},  // leap year: 29/02/2016, a Monday
      {"20200301", "20200228"},  // 29/02/2020 is a Saturday
      {"20000305", "20000229"},  // 2000 is a leap year
      {"19000301", "19000228"},  // 1900 is not
      {"20140601", "20140530"},  // 31/05 Saturday
      {"20141201", "20141128"},  // 30/11 Sunday
      {"20140201", "20140131"},  {"20141001", "20140930"},
      {"20140110", ""},          {"20141301", ""},
      {"20140001", ""},          {"2014", ""},
      {"", ""},                  {"abcd0301", ""},
  };
  for (const auto& [data, esperado] : casos) EXPECT_EQ(UltimoDiaMesAnterior(data), esperado) << data;
}

}  // namespace
}  // namespace qv
