#pragma once
// Market calendar rules the strategy code needs: whether a bar closes the
// trading session of the chart's symbol, and the last weekday of the month
// before a month start.
//
// Bar dates are the chart's date texts: "dd/mm/yy", followed on intraday
// bars by a blank and "hh:mm" (14 characters in all). Times are compared as
// whole numbers hhmm.
#include <string>
#include <string_view>

namespace qv {

// What of the chart window the session test reads.
struct SessaoPregao {
  std::string intervalo;     // interval box text: minutes of an intraday bar
  int hDayTrade = 0;         // strategy's day-trade closing time hhmm; 0 and 9999 are "not set"
  std::string simbolo;       // the chart's symbol code (ticker box tag)
  std::string titulo;        // chart title: "(BMF)" marks BM&F futures; begins with the symbol
  std::string horarioVerao;  // session's daylight-saving setting: 2-character mode, ..., yyyymmdd
};

// Whether the bar of date `data` ends at or after `limite` (hhmm): its time
// plus the interval, with the minutes carried into the hour. Only intraday
// bars (a 14-character date with ":") take part; any other bar gives false.
bool FimDeSessao(std::string_view data, int intervaloMinutos, int limite);

// True when the bar of date `data` closes the session, so that a day-trade
// position is closed there. `proximaData` is the next bar's date, empty for
// the last bar of the series. The rules go by contract (BTC symbols, the
// BM&F dollar, index and other futures, equities), by date (the session
// changes of 22/10/2012, 08/07/2013 and 21/12/2015 to 11/03/2016), by the
// daylight-saving setting and by the strategy's own day-trade hour.
bool HorarioPregaoBMF(std::string_view data, std::string_view proximaData, const SessaoPregao& sessao);

// The last weekday of the month before the month of `data` (yyyymmdd, day 01
// to 09) as yyyymmdd: a month end that falls on a Saturday or Sunday moves
// back to Friday. The year's turn gives 30 December (the exchange does not
// trade on the 31st); February ends on the 29th in leap years. Empty for a
// date outside that form.
std::string UltimoDiaMesAnterior(std::string_view data);

}  // namespace qv
