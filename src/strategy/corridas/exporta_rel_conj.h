#pragma once
// The run reports' spreadsheet ("cmdExcel"): the caption, the summary, the
// 14 shown columns of every row in the order shown, and the strategy's
// settings in column 16, in the Excel 2.1 format. The file is written whole
// under a temporary name and takes its name only when complete; a table
// larger than a sheet holds is refused whole, never cut.
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "strategy/backtest/planilha_backtest.h"
#include "strategy/corridas/linha_rel_conj.h"
#include "strategy/corridas/planilha_corrida.h"

namespace qv {

struct TabelaRelConj {
  std::string titulo;  // the window's caption (page header and row 1)
  std::string lblDet;  // the summary; each CR LF becomes " - "
  // The settings copied when the report was made; `descricao` the
  // strategy's lines each ended by "|".
  ResumoEstrategia resumo;
  std::vector<const LinhaRelConj*> linhas;  // in the order shown
};

ResultadoPlanilhaCorrida ExportaRelConj(const std::string& arquivo, const TabelaRelConj& t);

// The proposed file name: the date and time with "-" for "/" and "." for
// ":", a blank and the caption ("27-12-2026 06.30.00 Resultado de ...").
std::string NomePropostoRelConj(const std::string& titulo, const DataHora& agora);

}  // namespace qv
