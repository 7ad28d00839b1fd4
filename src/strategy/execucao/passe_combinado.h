#pragma once
// The combined strategy's own pass over every bar (ProcessaStratX): when the
// strategy combines several studies on a side, or buys on one study and
// sells on another, the studies' per-bar states and executed signals (what
// the signal pass left, strategy/signals/passe_sinais.h) become the
// strategy's transitions: one at most per bar, from the side's one study's
// signal list or from the agreement of the side's studies, from the stop
// rules while a position is open, or from the day-trade close. Each
// transition is priced (the bar's close, the open at the day-trade close,
// the stop's price), rounded to the futures tick, dropped when it repeats
// the side of the last one, recorded, filtered by the entry time filters
// (a grey "Entrada Filtrada" mark), booked (the day's trades and result,
// the daily limits, the trade-filter simulator's records) and, on the
// newest bars, handed out for execution.
//
// Plain computation over a prepared series: the painted chart draws the
// markers it lists and carries out the executions through the action
// service; a run could replay it the same way.
#include "strategy/signals/passe_sinais.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// What the pass reads of the studies: per slot, the state at every bar (0
// buy side, 1 sell side, 2 flat; a bar never marked reads 0) and the
// records of the signals the slot executed ("Compra-<date>-..." /
// "Venda-<date>-...").
struct EstudosDoPasse {
  const std::array<std::vector<uint8_t>, 4>* estados = nullptr;
  const std::array<std::vector<std::string>, 4>* registros = nullptr;
};

struct ResultadoPasseCombinado {
  // The transitions in bar order: their records ("Compra-<date>-<stop
  // flag>-<hundredths>"), the strategy's signal text ("Comp-<date>-
  // <hundredths>_"...) and the typed list the back-test reads.
  std::vector<std::string> ListaSinaisX;
  std::string SinaisEstrategia;
  ListaSinaisExecutados sinais;
  // What the price pane draws: the transitions (with their stop captions)
  // and the first filtered entry of a run of them.
  std::vector<MarcadorSinal> marcadores;
  // Per loaded day (SeriePasse::dia): the bar that blocked the day, the
  // trades closed, the result in price units.
  std::vector<int> BloqueioDia;
  std::vector<int> OperacoesDia;
  std::vector<double> ResultadoDia;
  // The trade-filter simulator's records of the closed trades.
  std::vector<std::string> RegistrosMLP;
  // The arrow the robot's orders may take the price of: the last
  // transition's price and bar (0 none).
  double RbtFlecha = 0;
  int RbtFlechaN = 0;
  // The transitions of the newest bars that are due now.
  std::vector<SinalDevido> execucoes;
  // The newest bar waited for the next one: the pass ended before it.
  bool esperaBarraNova = false;
};

// registrosMLP: the trade-filter simulator's records are wanted (a list
// search writes them); outside a search they are not made.
ResultadoPasseCombinado ProcessaStratX(const SeriePasse& serie, const ConfiguracaoPasse& cfg,
                                       const EstudosDoPasse& estudos, bool registrosMLP = false);

// The entry time filters of a bar (weekday numbers 2..6, hours, hhmm
// times, minutes, days of the month; each list's items followed by "-"):
// true when any item of any list matches.
bool EntradaFiltrada(const ConfiguracaoPasse& cfg, const std::string& dataBarra, int semana);

}  // namespace qv
