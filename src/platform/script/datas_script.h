#pragma once
// The date built-ins of the script language that take an interval ("yyyy",
// "q", "m", "y", "d", "w", "ww", "h", "n", "s") and the Brazilian names and
// forms of dates. Each function returns 0 or a run-time error number.
#include <string>

#include "platform/script/valor_script.h"

namespace qv {

// DateAdd(interval, number, date)
int SomaDataScript(const ValorScript* a, ValorScript& r);
// DateDiff(interval, date1, date2[, firstdayofweek[, firstweekofyear]])
int DiferencaDatasScript(const ValorScript* a, int n, ValorScript& r);
// DatePart(interval, date[, firstdayofweek[, firstweekofyear]])
int ParteDaDataScript(const ValorScript* a, int n, ValorScript& r);
// The weekday of a serial, 1 to 7 counted from `primeiro` (1 Sunday).
int DiaDaSemanaScript(double serial, int primeiro);
// FormatDateTime: 0 general, 1 long date ("quinta-feira, 17 de dezembro de
// 2026"), 2 short date (dd/mm/yyyy), 3 long time (hh:mm:ss), 4 short time (hh:mm).
std::string FormataDataScript(double serial, int formato);
// "janeiro".."dezembro" ("jan".."dez"); mes 1 to 12.
const char* NomeMesScript(int mes, bool abreviado);
// "domingo".."sábado" ("dom".."sáb"); dia 0 (Sunday) to 6.
const char* NomeDiaSemanaScript(int dia, bool abreviado);

}  // namespace qv
