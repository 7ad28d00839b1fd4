#pragma once
// The trade-filter simulator's records of one closed trade, one per bar
// the position lived on, from the bar its entry filled on to the bar its
// exit filled on: "_E(" for the entry, "_M(" inside, "_S(" for the exit,
// then the bar's yyyymmddhhmm, ")[", the entry bar, "]Ma", a high value,
// "Mi", a low value, and "#" after the exit record. A trade opened and
// closed on one bar gives its entry record alone.
//
// The simulator finds a trade's records by the entry date the back-test
// gave it. With "fire on the next bar" the back-test fills an order when
// the bar after its signal opens, so the records follow it there: they
// start on the entry's fill bar, never on the signal bar before it, where
// a stop typed in the simulator could otherwise act on a position that did
// not exist yet.
#include "chart/carga/serie_barras.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct EntradaListaOperacoes {
  int barra = 0;          // the bar the entry filled on
  bool vendido = false;   // the strategy trades sold
  double preco = 0;       // the entry's signal price
  double ma = 0, mi = 0;  // the entry record's high and low values
};

// An entry signalled on `barra`. Fired at once it fills there at the
// signal price: its record carries that price and, for the other value,
// the bar's low (bought) or high (sold). Fired on the next bar
// (`proximaBarra`) it fills when bar `barra` + 1 opens, and its record
// carries that bar's own high and low, which the position lived through.
EntradaListaOperacoes EntradaDaLista(const SerieBarras& serie, int barra, bool vendido, double preco,
                                     bool proximaBarra);

// The records of the trade closed by the exit signalled on `barraSaida`.
// saidaNaAbertura: the exit fills when the next bar opens (fire on the
// next bar, an exit not marked immediate); the exit record is that bar's,
// its open as both values, and on the newest bar, which has no next one,
// the trade stays open to its close: the exit record carries the bar's
// high and low. Otherwise the exit fills on its own bar at `precoSaida`,
// both values of its record. amdhm: per bar, yyyymmddhhmm.
std::vector<std::string> RegistrosDaOperacao(const SerieBarras& serie, const std::vector<int64_t>& amdhm,
                                             const EntradaListaOperacoes& entrada, int barraSaida,
                                             double precoSaida, bool saidaNaAbertura);

}  // namespace qv
