#pragma once
// The end of a back-test in report mode: the spreadsheet when it was asked
// for, then the report window, both only when a trade was closed.
#include <string>

#include "strategy/backtest/backtest.h"
#include "strategy/backtest/planilha_backtest.h"
#include "strategy/report/modelo_relatorio.h"

namespace qv {

class frmRel1;

// Fills the window (hidden) from the result; with MeExcel = 1 asks where to
// save the spreadsheet, writes it and opens it; then shows the window. A
// spreadsheet that cannot be written is said so and not opened. True when
// the window was shown.
bool MostraRelatorioDoBacktest(frmRel1& janela, const ResultadoBacktest& r, const EntradaBacktest& e,
                               GraficoRelatorio g, const ResumoEstrategia& resumo, const std::string& textoTicker);

}  // namespace qv
