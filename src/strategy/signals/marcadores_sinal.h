#pragma once
// The signal markers of the price pane: an arrow under the bar's low (buy)
// or over its high (sell) with a small stack of caption lines. The signal
// pass lists the markers of its signals (executed signals in green or red,
// filtered entries in grey); the painted chart draws what it lists, and the
// other markers of the paint (trend-line breakouts, robot order marks,
// patterns) are drawn here too through the chart's DesenhaSinal.
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/execucao/stops_saida.h"

#include <string_view>

namespace qv {

// Colours of the pass's markers (0x00BBGGRR).
inline constexpr Cor kCorSinalAFavor = 0x00C000;  // a buy of a bought strategy, a sell of a sold one
inline constexpr Cor kCorSinalContra = 0x0000FF;  // the other executed signals
inline constexpr Cor kCorFiltrada = 0x808080;     // an entry a filter refused
inline constexpr std::string_view kEntradaFiltrada = "Entrada Filtrada";

struct MarcadorSinal {
  int codigo = 3;        // below 1000 a plain marker; 1000..1002 a candlestick pattern
  bool venda = false;    // above the bar
  Cor cor = 0;
  int barra = 0;
  bool ordem = false;    // the main caption is an order label
  std::string_view legenda;  // an extra caption line (a literal), empty for none
  // A signal the strategy executed: the price line is its executed price
  // and the caption under it names the stop that closed the trade or the
  // side; on the newest bar the marker takes the forming bar's colours.
  bool execucao = false;
  bool saidaStop = false;
  ResultadoStop resultadoStop = ResultadoStop::Nenhum;
  long long precoCentavos = 0;

  bool operator==(const MarcadorSinal&) const = default;
};

// Draws one marker on the price pane c.P: the main caption is the bar's
// close (two decimals, Brazilian form) or "Ordem  " with the order flag
// (the robot's symbol when the strategy is applied and the robot trades
// another one); pattern codes add "Comp"/"Vend" ("Pré-Comp"/"Pré-Vend" on
// the newest bar) and the pattern's name, and draw nothing while
// mnuCandle3em1 is off. Pen and fill colour are left at the marker's
// colour and the font at 8.25 points. Bars not after Co or after Cf, and a
// scale without height, get no drawing.
void DesenhaMarcador(ContextoPintura& c, const RegistroSinais& r, const MarcadorSinal& m);

}  // namespace qv
