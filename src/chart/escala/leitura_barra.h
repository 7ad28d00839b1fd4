#pragma once
// Small readers of a chart's newest bars for other parts of the program: a
// field of the newest bar (or the one before it) as text, and a price rounded
// to the tick of the contract the chart shows.
#include "chart/carga/serie_barras.h"

#include <string>
#include <string_view>

namespace qv {

// Field `cot` of bar n (anterior false) or n - 1 (anterior true) as text:
// "Ab", "Fe", "Ma", "Mi" the open, close, high, low in the general number
// text with decimal comma ("23,5"); "Data" the date text; "Hora" the first
// two of its last five characters, "HoraMin" its last five without ":"
// (hh and hhmm of an intraday bar). Codes are exact and case-sensitive; any
// other code, and an entry that holds no bar, give "".
std::string VXCot(const SerieBarras& serie, std::string_view cot, bool anterior);

// The price rounded to the chart contract's tick: 5 points for IND/WIN and
// 0,5 for DOL/WDO when the title carries "(BMF)", else 0,01; halves away
// from zero. 0 for a price that is not a number.
double ArredondaTickGraf(double preco, std::string_view simbolo, std::string_view titulo);

}  // namespace qv
