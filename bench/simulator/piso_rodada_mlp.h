#pragma once
// The floor a simulation run is measured against: the same run written as a
// plain C++ loop that shares none of the core's classification, row or text
// code. Over the same parsed bars it re-simulates each trade with a stop
// gain and a stop loss, leaves the ticked month's trades in with result 0
// and the exclusion weight, adds every trade into each table's sums (flat
// arrays indexed by the key), closes the year, year-month and series groups
// as their keys change, and writes every row's cells as texts in the
// regional form, one reused text per table. It handles what the bench's
// trades hold (bought, one stock symbol, no cost, adjustment, index bands
// or holidays) and leaves out the forecast lines, the headers, the rows'
// unique keys and the equity chart's segments; it keeps the curve's levels
// and its largest drawdown.
#include <array>
#include <string>
#include <vector>

#include "simulator/nucleo/rodada_mlp.h"

namespace qv::piso_mlp {

// One trade as the floor reads it: the trade table's prices, its bars, and
// its keys worked from the generator's own date numbers.
struct OperacaoPiso {
  double entrada = 0, saida = 0;
  const BarraMLP* barras = nullptr;
  size_t nBarras = 0;
  int ano = 0, mes = 0, dia = 0, semana = 0, hora = 0, minuto = 0, amd = 0;
  double minutos = 0;  // exit − entry
  int serie = 0;       // index into EntradaPiso::series
};

struct EntradaPiso {
  std::vector<OperacaoPiso> ops;
  std::vector<std::string> series;  // stock symbols
  double G = 0, L = 0;              // the typed stops
  int mesMarcado = 0;               // the ticked month (0: none)
  double passoBarras = 1;           // the bar length in minutes
};

// One text per table, indexed as the window's tables, and the yearly
// quality table at kTabelaSQN. A row: its text, its cells, and "1" or "0"
// for its tick, separated by tabs and ended by a line feed.
inline constexpr int kTabelaSQN = kNumTabelasMLP;
struct SaidaPiso {
  std::array<std::string, kNumTabelasMLP + 1> textos;
  std::vector<double> nivel;  // the accumulated result after each trade
  double total = 0, maiorDrawDown = 0;
  // The yearly baseline, fixed by the first run as the window's is.
  std::array<double, 201> baseQtd{}, baseSoma{}, baseQuad{}, baseSQN{};
};

void RodaPiso(const EntradaPiso& e, SaidaPiso& s);

}  // namespace qv::piso_mlp
