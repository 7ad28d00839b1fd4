#pragma once
// The back-test's spreadsheet: the trades in columns 1 to 7 and the
// strategy's summary in column 9, and the summary's lines that the trade
// table's log header repeats.
#include <string>
#include <vector>

#include "chart/pintura/filtros_estrategia.h"
#include "strategy/backtest/backtest.h"

namespace qv {

// The settings under which a strategy was back-tested, as the summary
// names them.
struct ResumoEstrategia {
  int CV = 0;
  double AplicInicial = 0;
  long MeuLote = 0;
  std::string descricao;  // the strategy's short description, lines each ended by "|"
  double CorretF = 0, CorretP = 0;
  bool chkMegaHist = false;
  // Its day and time filters; the summary names no daily operation limit.
  FiltrosEstrategia filtros{.hDayTrade = 9999};
};

// The summary's lines in order: capital and lot, the description's pieces
// (the empty one after its last "|" included), brokerage, history, day
// trade, an empty line, then one line per exclusion filter. The log header
// names the first two filters "Dias do Mês" and "Dias da Semana".
std::vector<std::string> LinhasResumo(const ResumoEstrategia& r, bool rotulosDoLog);

// "Estratégia - " and the chart title without the product's suffix.
std::string NomeSugeridoPlanilha(const std::string& titulo, const std::string& sufixoProduto);

class ExcelFile;

// The page of a strategy's spreadsheets: margins, the four fonts, the
// column widths (1 to 7 and the summary's 9), the header given and the
// footer. 0, or the writer's first error number.
int PaginaEstrategia(ExcelFile& x, const std::string& cabecalho);

// Writes the spreadsheet whole (the writer renames over an older file only
// when done). 0, or the writer's error number.
int ExportaPlanilha(const std::string& arquivo, const ResultadoBacktest& r, const EntradaBacktest& e,
                    const ResumoEstrategia& resumo, const std::string& textoTicker);

}  // namespace qv
