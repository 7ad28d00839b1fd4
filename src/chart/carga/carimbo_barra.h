#pragma once
// What a load leaves beside the finished series: the newest-bar stamp that
// other processes read from Quorvex\DataN\<window>-1, the series' lowest low
// and the power of ten the log scale multiplies prices by.
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"

#include <cstdint>
#include <string>

namespace qv {

// "yyyymmddhhmm" of bar n on an intraday chart; "yyyymmdd" otherwise, taken
// from bar n - 1 when bar n is the live bar of a quote (its date carries a
// time). On a weekly or monthly chart that is the first day of the newest
// period. Empty when there is no such bar.
std::string CarimboUltimaBarra(const SerieBarras& serie, Periodo periodo);

// The lowest Min of bars 1 to `ate` (clamped to the series); 0 for none.
// The load passes n, or n - 1 when it added a live bar, which does not
// lower it.
double MenorMinimo(const SerieBarras& serie, int ate);

// 1 when |menorMinimo| is 0, at least 1, or not a number; otherwise the
// power of ten reached by multiplying the running value by 10, 100, 1000...
// until it is at least 1 (0.5 -> 10, 0.05 -> 100, 0.005 -> 100,
// 0.0005 -> 1000). Never above 10^9, the largest that fits its 32 bits.
int32_t MultiplicadorLog(double menorMinimo);

}  // namespace qv
