#pragma once
// The stop rules that close a strategy's open trade at one bar: the exit
// after a number of bars, the daily loss and gain limits, the stop under
// (over) the previous bar and the fixed gain and loss from the entry. The
// signal pass asks it for every bar of an open trade (a stop that fires
// makes an exit) and again for every exit it executes, so that an exit on a
// bar that also reached a stop level is priced and labelled by the stop.
#include "chart/pintura/sinais_estrategia.h"

#include <cstdint>

namespace qv {

// Which rule closed the trade; the numbers are those the marker's labels
// and the bookkeeping read.
enum class ResultadoStop : int8_t { Nenhum = 0, Perda = 1, Ganho = 2, BarrasOuAnterior = 3 };

struct BarraDoStop {
  double abert = 0, maxima = 0, minima = 0;
  bool temAnterior = false;  // the bar before exists (the previous-bar stop)
  double maxAnterior = 0, minAnterior = 0;
};

struct TradeDoStop {
  bool vendido = false;      // the open trade is sold (the exit is a buy)
  double entrada = 0;        // E: its entry price
  bool temDia = false;       // the bar's day is known (the daily limits)
  double resultadoDia = 0;   // R: the day's closed result in price units
  int barrasDesdeEntrada = -1;
};

struct SaidaDoStop {
  ResultadoStop resultado = ResultadoStop::Nenhum;
  double preco = 0;       // exit price, to the hundredth
  bool travaDia = false;  // a daily limit: the rest of the day is dropped
};

// Levels and bar prices are compared at two decimals, equality included; a
// level the bar opened beyond fills at the open (daily limits and the
// previous-bar stop too); gain and loss both reached within the bar: the
// loss, unless the bar opened beyond the gain target (out at the open).
SaidaDoStop AvaliaStopsSaida(const RegrasStop& regras, const TradeDoStop& trade, const BarraDoStop& barra);

}  // namespace qv
