#pragma once
// The simulator window's load, as plain values: the trade table as the
// back-test left it (or merged with an opened package's trades), prices
// divided by the contract divisor, the trade-list records, the contract
// class and trigger mode, the package's stop boxes, filter tags and yearly
// baseline; then the index history, which sorts the days into rising and
// falling index bands and marks the trading days next to a holiday.
//
// The window calls CarregaMLP, fetches the history at EnderecoHistoricoIBOV
// and hands the reply to LeHistoricoIBOV, then starts the first run.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

struct EntradaCargaMLP {
  int NumJanela = 1;
  std::vector<LinhaTabOperMLP> TabOperMLP;  // the back-test's trades, trade i at [i - 1]
  std::string LogOperacoes;
  std::string textoArquivo;  // the whole MLP.<window>.dat of this process; empty when missing
  // An opened strategy package.
  bool ModoMLP = false;
  std::array<std::string, 13> SecoesMLP;  // [DADOS.00] to [DADOS.12], 0, 2 and 3 already decoded
  std::string FiltrosMLP, OrigMLP;
  // The strategy window.
  std::string lblFator;  // "Fator: 10"
  std::string txtLote;
  int optDisparo = 0;  // the selected trigger option, 0 to 2
};

struct ResultadoCargaMLP {
  std::string caption;  // "<n> - MLP - Manipulador de Lógicas Puláveis (VUD)"
  bool chkContraVisivel = true;
  std::optional<bool> chkContraMarcado;  // set only by a package that ticks it
  // From a package's filters: the gain, loss, adjusted gain, adjusted loss,
  // adjustment and cost boxes, and the filter tags (table 16 has none).
  std::optional<std::array<std::string, 6>> caixas;
  std::array<std::optional<std::string>, kNumTabelasMLP> tags;
};

// Fills `estado` (a fresh one: the load clears the run counter and the
// baseline) and says what the window's controls take.
ResultadoCargaMLP CarregaMLP(const EntradaCargaMLP& e, EstadoMLP& estado);

// The path on the quote host of the index history the load asks for:
// "/ibov/?Dt=" + year and month of the first trade + "00". Empty without a
// trade.
std::string EnderecoHistoricoIBOV(const EstadoMLP& estado);

// The history reply: records "@yyyymmdd", one character and a seven-character
// field whose first two digits are the day's index band, each closed by "_",
// then a tail beginning with the current band. A reply that does not begin
// with "@" (an error page, an empty reply) changes nothing. Appends to the
// day lists and sets the current band.
void LeHistoricoIBOV(const std::string& resposta, EstadoMLP& estado);

// The same history text built from the index's daily closes (yyyymmdd,
// close in points, oldest first), for a window that reads them from the
// local database instead of the quote host; the last close gives the tail.
std::string HistoricoIBOVDeFechamentos(const std::vector<std::pair<std::string, double>>& fechamentos);

}  // namespace qv
