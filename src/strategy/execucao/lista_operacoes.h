#pragma once
// The trade-filter simulator's records of one closed trade, one per bar
// from the entry bar to the exit bar: "_E(" for the entry, "_M(" inside,
// "_S(" for the exit, then the bar's yyyymmddhhmm, ")[", the entry bar,
// "]Ma", a high value, "Mi", a low value, and "#" after the exit record.
// A trade opened and closed on one bar gives its entry record alone.
#include "chart/carga/serie_barras.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct EntradaListaOperacoes {
  int barra = 0;
  bool vendido = false;  // the strategy trades sold
  double preco = 0;      // the entry's signal price
  double ma = 0, mi = 0; // the entry record's high (sold) or low (bought) value
};

// The entry's values: the signal price, and for the other value the
// signal price again when signals wait for the next bar, else the bar's
// low (bought) or high (sold).
EntradaListaOperacoes EntradaDaLista(const SerieBarras& serie, int barra, bool vendido, double preco,
                                     bool AlarmeNewBar);

// saidaImediata: exits fire at once (no new-bar alarm, or the alarm for
// entries only); the exit record then carries the signal price as both
// values, else the bar's high and low. amdhm: per bar, yyyymmddhhmm.
std::vector<std::string> RegistrosDaOperacao(const SerieBarras& serie, const std::vector<int64_t>& amdhm,
                                             const EntradaListaOperacoes& entrada, int barraSaida,
                                             double precoSaida, bool saidaImediata);

}  // namespace qv
