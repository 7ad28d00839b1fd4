#pragma once
// The spreadsheet link of the chart windows: the cells the legend passes
// poke, by sheet, row and column, for every chart window of the session, and
// a CSV file per sheet that a spreadsheet reads as live external data.
//
// Pokes only record the cell in memory (they run inside the paint). The
// flush, called by a window timer, writes this process's changed cells to a
// shared SQLite table beside the settings store and renders each sheet that
// changed, from the cells of all windows, into
// <program folder>/Arquivos/Planilhas/<sheet>.csv: UTF-8, ";" between
// fields, decimal comma already in the texts, replaced whole (temporary file,
// then rename), at most once a second per sheet and only when a cell changed.
//
// A sheet whose name cannot be a file name, or whose file cannot be written,
// is marked failed: the feed takes that as "no spreadsheet answers" and
// switches the link off.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Cells of one sheet by (row, column), both from 1; an empty text is no cell.
using CelulasPlanilha = std::map<std::pair<int, int>, std::string>;

// True for a sheet name that may become a file name: 1 to 31 characters of
// valid UTF-8, no control character, none of \ / ? * [ ] : " < > |, not
// starting with "." and not ending with a blank or ".".
bool NomePlanilhaValido(std::string_view nome);

// The CSV text of the cells: rows 1 to the last used, each with fields 1 to
// the last used column of the sheet, ";" between fields, "\r\n" after each
// row; a field holding ";", a quote or a line break is quoted ("" for ").
std::string CsvPlanilha(const CelulasPlanilha& celulas);

struct ResultadoDescarga {
  std::vector<std::string> gravadas;  // sheets whose file was rewritten
  std::vector<std::string> falhas;    // sheets whose file could not be written
};

// Poke, Falhou and LimpaFalha may be called from any thread; Descarrega from
// one thread at a time (the window timer's).
class LinkPlanilhas {
 public:
  // Empty paths: the table file beside the settings store
  // (<settings folder>/planilhas.sqlite) and the program's
  // Arquivos/Planilhas folder, taken when first needed.
  explicit LinkPlanilhas(std::string arquivoBanco = {}, std::string pasta = {});
  ~LinkPlanilhas();
  LinkPlanilhas(const LinkPlanilhas&) = delete;
  LinkPlanilhas& operator=(const LinkPlanilhas&) = delete;

  // Records one cell (an empty text clears it). A sheet whose name is not
  // valid is marked failed at once.
  void Poke(std::string_view planilha, int linha, int coluna, std::string_view texto);

  // Writes the recorded cells to the shared table and rewrites the file of
  // every sheet this process feeds whose cells changed since its last
  // rendering, when that rendering is at least 1000 ms older than agoraMs
  // (milliseconds of the wall clock, comparable between processes).
  ResultadoDescarga Descarrega(int64_t agoraMs);

  // The sheet's file could not be written (or its name is not valid) since
  // the last LimpaFalha.
  bool Falhou(std::string_view planilha) const;
  void LimpaFalha(std::string_view planilha);

  // Nothing recorded and no sheet fed: a flush would have nothing to do, so
  // its timer may rest until a poke.
  bool Ocioso() const;

  // Path of a sheet's file (empty for an invalid name).
  std::string ArquivoPlanilha(std::string_view planilha) const;

 private:
  struct Banco;
  bool AbreBanco();

  std::string arquivoBanco_, pasta_;
  mutable std::mutex mutex_;
  std::map<std::string, CelulasPlanilha, std::less<>> pendentes_;
  std::set<std::string, std::less<>> alimentadas_, falhas_;
  std::unique_ptr<Banco> banco_;
};

}  // namespace qv
