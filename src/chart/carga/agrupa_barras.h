#pragma once
// Weekly and monthly bars folded from the daily bars of a load. The series
// cache always holds the daily bars; the grouping runs after it is written.
//
// A week ends where the weekday number (0 Saturday ... 6 Friday) of the next
// trading day does not grow, or where more than six days pass between two
// trading days; a month ends where the year or the month changes.
//
// A grouped bar carries the date of its first day, that day's open, the
// highest high, the lowest low, the last day's close, and Neg, Vol and Reais
// summed with each day's value cut to its whole part. A day without trade
// data adds nothing; the grouped bar keeps the "V" marker only when none of
// its days has trade data. The dollar factor is the last day's, and a
// portfolio mark on any day marks the grouped bar.
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"

#include <string>

namespace qv {

// Folds the series in place for Semanal and Mensal; Diario and Intraday leave
// it as it is.
void AgrupaBarras(SerieBarras& serie, Periodo periodo);

// The base of the newest grouped bar that the live update rebuilds that bar
// from: date with "-" for "/", then Abert, Fech, Max, Min, Neg, Vol and Reais
// in their general number text, joined by "/" ("05-01-15/10/12/13/9/150/
// 3000/45000"). Empty for an empty series.
std::string BaseBarraAgrupada(const SerieBarras& serie);

}  // namespace qv
