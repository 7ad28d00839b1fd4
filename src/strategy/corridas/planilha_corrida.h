#pragma once
// The spreadsheet of a run's trades: one row per trade of the trade table
// under the headings of the strategy's direction, and the back-test's
// summary in a wide column to the right. Every trade is written (an open
// one without its exit cells); a table larger than a sheet holds is refused
// whole rather than cut.
#include <string>

#include "platform/relogio.h"
#include "strategy/backtest/tabela_oper_mlp.h"

namespace qv {

// The rows a sheet of the format holds.
inline constexpr int kLinhasPlanilha = 16384;

enum class FimPlanilhaCorrida { Gravada, Grande, Falhou };

struct ResultadoPlanilhaCorrida {
  FimPlanilhaCorrida fim = FimPlanilhaCorrida::Falhou;
  int erro = 0;          // the writer's error number when it failed
  std::string mensagem;  // what to tell the user when not written
};

// Writes the file whole (an older file of that name stays until the new
// one is complete). CV 0: a bought strategy, 1 sold.
ResultadoPlanilhaCorrida ExportaOperacoesExcel(const std::string& arquivo, const TabelaOperMLP& tabela, int CV);

// The proposed name: "Estratégia - Compilação de Códigos até ", the title up
// to its first ")", " - " and the date and time with "-" for "/" and "."
// for ":" ("15-12-2024 10.30.00").
std::string NomePlanilhaCorrida(const std::string& lblTit, const DataHora& agora);

}  // namespace qv
