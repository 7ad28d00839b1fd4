#pragma once
// The statistics tables' filters as the user edits them: a table's
// exclusion list (the texts of its ticked rows, each between dots, in the
// order ticked) and the popup's marking commands, which work out from the
// tables' rows which rows to tick. The commands that need fresh figures
// (the mean below a cut, the recurring losses and their automatic pass)
// call back for runs; the window's run is the one they get.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

using ListasMLP = std::array<std::string, kNumTabelasMLP>;
using TabelasMLP = std::array<TabelaEstatMLP, kNumTabelasMLP>;

// A run with the lists given, returning the tables it filled. The reference
// stays good until the next call.
using RodaListasMLP = std::function<const TabelasMLP&(const ListasMLP&)>;

// The tables that take no tick (the trade length, the accumulated day count)
// and the one that is no filter (the stop auto-test's results).
bool RecusaMarcaMLP(int tabela);
bool EhFiltroMLP(int tabela);

// ".texto." anywhere in the list, case-sensitive.
bool NaListaMLP(const std::string& lista, const std::string& texto);
// Appends ".texto." unless it is there already.
void AcrescentaNaListaMLP(std::string& lista, const std::string& texto);
// Deletes every ".texto.".
void TiraDaListaMLP(std::string& lista, const std::string& texto);

// Every row's text, in the table's order.
std::string MarcaTodosMLP(const TabelaEstatMLP& t);
// Every row's but `fora`. The IBOV pair goes together: marking all but one
// row of either also marks every row of the other (`listas` and `tabelas`
// the window's; returns nothing, writes the lists).
void MarcaTodosMenosMLP(int alvo, const std::string& fora, const TabelasMLP& tabelas, ListasMLP& listas);
// The rows whose text is not in `antiga`; entries of `antiga` without a row
// are dropped.
std::string InverteMLP(const TabelaEstatMLP& t, const std::string& antiga);
// The month table's rows whose number is even (`pares`) or odd.
std::string MarcaMesesMLP(const TabelaEstatMLP& meses, bool pares);

// "Marcar Todos com Média < X": the target's list cleared, one run to see
// its groups unfiltered by itself, then every row with at least one trade
// and a mean strictly below `corte`; a second run. Two runs.
void MarcaMediaAbaixoMLP(int alvo, double corte, ListasMLP& listas, const RodaListasMLP& roda);

// The recurring losses of `alvo` against a reference table (the years, or
// the calendar months): one run per reference row but "Total", each with
// only that row's group kept; a row of the target is marked when its mean
// is at most `corte` in every key from the lowest to the highest reference
// row (a key without a figure reads 0). `atuais` are the tables as shown
// before the command (the reference's rows are walked as they stand).
// Both lists end cleared but the target's marks; a final run. Run count:
// reference rows but "Total", plus one.
void FiltraRecorrentesMLP(int alvo, int referencia, double corte, const TabelasMLP& atuais, ListasMLP& listas,
                          const RodaListasMLP& roda);

// The filter auto-test's pass: for the week day, the day, the hour, the
// hour-minute and the minute tables in turn, the monthly pass and then the
// yearly pass, so each keeps its yearly marks and the year and month lists
// end empty. No final run (the caller's).
void AutoTesteFiltrosMLP(double corte, const TabelasMLP& atuais, ListasMLP& listas, const RodaListasMLP& roda);

// "Exportar tabela para arquivo texto": the first four headers and each
// row's first four cells, ";"-joined, CR LF after every line.
std::string TextoExportaTabelaMLP(const TabelaEstatMLP& t);

// A typed cut value: empty, cancelled or not a number counts as 0.
double CorteDigitadoMLP(const std::string& texto);

}  // namespace qv
