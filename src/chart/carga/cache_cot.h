#pragma once
// The series cache: the finished daily series of a symbol kept in the
// settings store (Quorvex\Graficos), so that the next load reads from the
// database only the days from the newest cached bar on.
//
// What is cached is the daily series as the rows give it: before the
// corporate-event adjustment, before the grouping, without the live bar and,
// on a chart shown in dollars, in reais with each day's rate (tblDolar
// Valor) as its dollar factor. The load adjusts and converts after the
// restore plus the new rows exactly as after a cold read, so both give the
// same series (an adjusted or converted series could not be extended: an
// event or the newest rate may change what every older bar becomes).
//
// Keys: S + "-753-COT2" / S + "-753-CORR2" when the chart is daily, the
// history is not the maximum one and S (the ticker text) holds no "$" (such
// a load reads only the newest 753 daily rows); S + "-COT2" / S + "-CORR2"
// otherwise. COT2 holds the series text, CORR2 the Libera stamp of the
// symbol's newest corporate event when the series was read.
//
// Series text, fields joined by "_" and ended by "_@": the date texts
// (dd/mm/yy) of the newest and the oldest bar, n, the lowest low, then the
// arrays Data (yyyymmdd), Abert, Fech, Max, Min, Neg, Vol, Reais,
// FatorDolar, MarcaCompra, MarcaVenda, each with its entries 0 to n joined
// by blanks (entry 0 empty). Numbers are written in the shortest form that
// reads back the same double; "V" marks no trade data; an empty factor is
// none; marks are "True" or empty.
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Rule R: the 753-bar keys.
bool ChaveCache753(Periodo periodo, bool megaHist, std::string_view simbolo);

// "PETR4-753-COT2", "PETR4$-CORR2"...
std::string ChaveCache(std::string_view simbolo, bool r753, std::string_view tipo);

// Stores the value under the key (an empty text first, then the value, so a
// failed second write leaves an empty entry, never an old series).
void GravaCacheCot(std::string_view simbolo, bool r753, std::string_view valor, std::string_view tipo);

// Deletes the symbol's four keys. The section's other entries (other
// symbols, stored intraday texts) stay.
void ApagaCacheSimbolo(std::string_view simbolo);

std::string TextoCacheCot(const SerieBarras& serie, double menorMinimo);

struct CacheRestaurado {
  SerieBarras serie;
  double menorMinimo = 0;
  std::string ultimaData, primeiraData;  // fields 0 and 1, dd/mm/yy
};

// The series of a cache text; no value for a text that is not whole and
// consistent (counts, dates in ascending order, numbers), which the load
// treats as no cache.
std::optional<CacheRestaurado> LeTextoCacheCot(std::string_view texto);

}  // namespace qv
