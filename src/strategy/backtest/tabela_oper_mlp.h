#pragma once
// The trade table that a list search fills for the trade-filter simulator:
// the trades of every symbol in order of entry time, and the header that
// says under which settings they were made. The list search owns one and
// empties it when it starts.
#include <array>
#include <string>
#include <vector>

#include "strategy/backtest/backtest.h"
#include "strategy/backtest/planilha_backtest.h"

namespace qv {

inline constexpr size_t kLinhasTabOperMLP = 1000000;

struct TabelaOperMLP {
  // Columns 1 to 9: entry date, entry value, exit date, exit value, four
  // columns the simulator's own loaders fill, symbol code.
  std::vector<std::array<std::string, 9>> TabOperMLP;
  std::string LogOperacoes;
  std::string PrimoMLP;  // the symbol the search wants first; cleared by the first row
  bool ModoMLP = false;  // a saved simulator package is open: no order checks
  size_t NumOperMLP() const { return TabOperMLP.size(); }
  void Esvazia() { TabOperMLP.clear(); }
};

// The log header: the summary's lines joined by CR LF, each filter line
// after a CR LF of its own.
std::string LogDasOperacoes(const ResumoEstrategia& resumo);

// Appends the back-test's trades, each at most as early as the row before
// it; the first row of the table rewrites the header.
void AcrescentaTabelaMLP(TabelaOperMLP& t, const ResultadoBacktest& r, const std::string& simbolo,
                         const ResumoEstrategia& resumo);

}  // namespace qv
