#pragma once
// Intraday bars of a load, from the stored intraday text of the symbol and
// interval (Quorvex\Graficos\<symbol without "$">-Intraday<interval>), which
// the live update and the history download window write: one record per bar,
// "yyyymmddhhmm|Abert|Fech|Max|Min|Vol|Neg|Reais|" (prices and money in whole
// hundredths, Vol and Neg counts) closed by "@"; anything between the eighth
// "|" and the "@" is not read, nor any text after the last "@".
//
// Records are read in order. One that is not later than the newest bar is a
// repeat and makes no bar; one the after-market cut drops makes no bar; one
// that cannot be read (a bad stamp, a field that is not a number, fewer than
// eight fields, a high below the low) is refused on its own and the records
// after it still count. A load keeps the newest bars up to the capacity.
#include "chart/carga/corte_after.h"
#include "chart/carga/serie_barras.h"

#include <string>
#include <string_view>

namespace qv {

// The key of the stored text: "PETR4-Intraday5" for PETR4$ and interval 5.
std::string ChaveIntraday(std::string_view ticker, std::string_view intervalo);

// The stored text as the load reads it: the part after its first "?" (all of
// it when there is none), line breaks removed.
std::string LeTextoIntraday(std::string_view ticker, std::string_view intervalo);

struct ResultadoIntraday {
  int acrescentadas = 0;
  int repetidos = 0;    // not later than the newest bar
  int cortados = 0;     // after-market
  int recusados = 0;    // could not be read
  int descartadas = 0;  // oldest bars dropped by the capacity
};

ResultadoIntraday AcrescentaBarrasIntraday(SerieBarras& serie, std::string_view texto,
                                           const OpcoesCorteAfter& corte, int capacidade = kBarrasPorCarga);

}  // namespace qv
