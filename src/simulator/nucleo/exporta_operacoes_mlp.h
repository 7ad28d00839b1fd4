#pragma once
// The simulated trades' spreadsheet: every trade with its dates and prices
// as the last run re-simulated them (the adjustment taken off the entry and
// the exit), its result, the accumulated result and the drawdown, the
// skipped trades and the moved exits marked, and beside the table a block
// with the run's title and the stop boxes as typed.
#include <optional>
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

// The sheet's title from the run's summary caption: "Dados MLP " + the
// text between "Comprados:" and the line break before "Vendidos:" (colons
// dropped, trimmed) + " - " + the first line without "Operando "; without
// those markers "Dados MLP " + that first line. None for an empty caption
// (no run yet).
std::optional<std::string> TituloPlanilhaMLP(const std::string& lblMLP);

struct PlanilhaOperacoesMLP {
  std::string titulo;                  // the page header and the block's first line
  std::vector<LinhaTabOperMLP> operacoes;  // trade k at [k - 1]
  std::vector<double> PrecoSaidaMLP;   // per trade, kMarcaMLP for a skipped one
  int SentidoOperacao = 0;             // 0 bought, other sold
  // txtGain, txtLoss, txtAjuste, txtGainF, txtLossF as typed.
  std::string txtGain, txtLoss, txtAjuste, txtGainF, txtLossF;
};

// The most trades the sheet's 16-bit row numbers hold (rows 2 to 32767).
inline constexpr size_t kMaxOperacoesPlanilhaMLP = 32766;

// Writes the sheet at `caminho` (replacing a file of that name once the
// sheet is whole). 0 when written, else the file's error number; a cell
// whose value is no number is left empty and does not count as an error.
int GravaPlanilhaOperacoesMLP(const std::string& caminho, const PlanilhaOperacoesMLP& p);

}  // namespace qv
