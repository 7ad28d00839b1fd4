#pragma once

#include <string>
#include <vector>

// One executed signal of the chart's strategy. The signal pass appends one per
// opening, closing or stop exit that the signal execution carried out; the
// back-test reads them in order. The chart's text form of the list
// ("Comp-05/03/12-2345_") is only made where something reads that text.
enum class TipoSinalExecutado { Compra, Venda };

struct SinalExecutado {
  TipoSinalExecutado tipo = TipoSinalExecutado::Compra;
  int barra = 0;               // index of the signal's bar in the series
  std::string data;            // the bar's date text: "05/03/12" or "05/03/12 10:15"
  long long precoCentavos = 0; // executed price in hundredths, rounded half to even
  // Filled on its own bar even when the strategy fires on the next one: a
  // stop exit (its price is the stop's, on that bar), the day-trade close
  // (a day trade is never held overnight), and every exit of the mode that
  // enters on the next bar and exits at once. The text form does not carry
  // it.
  bool imediato = false;
};

using ListaSinaisExecutados = std::vector<SinalExecutado>;
