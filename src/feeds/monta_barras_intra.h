#pragma once
// The intraday bar builder: the quote server's minute records grouped into
// bars of the chart's interval.
//
// Minute record (server reply), records separated by "@":
//   yyyymmdd-hhmm|Abert|Fech|Max|Min|Vol|Neg|Reais|
// prices and Reais in whole hundredths, Vol and Neg counts.
// Bars text (what the live update and the intraday load read): per bar
//   yyyymmddhhmm|Abert|Fech|Max|Min|Vol|Neg|Reais|@
// the stamp the bar's start (minutes since midnight cut down to a multiple
// of the interval).
//
// The builder keeps the day file <program folder>/dados/<SYMBOL>_HJ_<interval>
// with the newest minute records it built from; a reply whose newest minute
// is not later than the file's builds nothing. Deleting the file makes the
// next reply build again.
#include <string>
#include <string_view>

#include "chart/carga/via_intraday.h"

namespace qv {

// Builds the bars of the reply's minute records. True and the bars text in
// `barras` when the reply holds a minute newer than those built last;
// otherwise false and `barras` untouched. Records that do not read (bad
// stamp, a field that is not a whole number) are left out.
bool MontaBarrasIntra(std::string_view simbolo, std::string_view intervalo, std::string_view resposta,
                      std::string& barras);

}  // namespace qv
