#pragma once
// What the portfolio window writes out: the spreadsheet of the tab that is
// showing (open operations, history, monthly profitability) and the text of
// the last minimum-risk simulation. Each file is written whole (a temporary
// renamed into place), so a failed write leaves no half file to be opened.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "portfolio/rentabilidade_mensal.h"

namespace qv {

enum class AbaExportada { Abertas, Historico, Rentabilidade };

// The proposed name: "Carteira de Ativos <portfolio> - <tab>", accents taken
// off, no extension.
std::string NomePlanilhaCarteira(const std::string& nomeCarteira, AbaExportada aba);

// One row of an operations grid: the texts of its columns 1 to 19 ("Tipo" to
// "IR (R$)"), as the grid shows them.
using LinhaGradeExportada = std::array<std::string, 19>;

// Writes the sheet of an operations grid: headers in row 1, grid row r in
// sheet row r + 1; number columns read as the locale writes numbers, a cell
// that does not read as one left empty. 0, or the error number of a file
// that could not be written (nothing is left then).
int ExportaGradeCarteira(const std::string& caminho, const std::vector<LinhaGradeExportada>& linhas);

// Writes the sheet of the monthly profitability list, one row per line.
int ExportaRentabilidadeCarteira(const std::string& caminho, const std::vector<TextosLinhaRentabilidade>& linhas);

// The number of stocks in a simulation result, from its "%" signs (one in
// the risk line, two per stock, one in the precision line); no value when
// there is no result to save (fewer than three).
std::optional<int> AcoesDaSimulacao(const std::string& resultado);

// The proposed file name: "Simulação de Carteira - <n> Ações - " and the date
// and time as the system writes them, "/" as "-" and ":" as ".".
std::string NomeArquivoSimulacao(int acoes, const DataHora& agora);

}  // namespace qv
