#pragma once
// The strategy's day and time filters as one value: which days of the
// month, weekdays, hours, hour-minutes and minutes it never enters on, when
// its day trades close and how many entries a day it allows. The strategy
// record, the legend's inputs, the signal pass and the back-test's summary
// each hold one, so a filter set is handed on whole.
#include <string>

namespace qv {

struct FiltrosEstrategia {
  // Items each followed by "-" ("3-5-"); empty: the filter is off.
  std::string DiasFiltradas, SemanasFiltradas, HorasFiltradas, HoraMinsFiltradas, MinutosFiltradas;
  bool booDayTrade = false;
  int hDayTrade = 0;  // 9999 last bar of the day, else hhmm + 1; 0 not set
  bool OperDia = false;  // at most OperDiaN entries a day
  int OperDiaN = 0;

  // Some day or time is excluded from entries.
  bool ExcluiAlgo() const {
    return !DiasFiltradas.empty() || !SemanasFiltradas.empty() || !HorasFiltradas.empty() ||
           !HoraMinsFiltradas.empty() || !MinutosFiltradas.empty();
  }

  bool operator==(const FiltrosEstrategia&) const = default;
};

}  // namespace qv
