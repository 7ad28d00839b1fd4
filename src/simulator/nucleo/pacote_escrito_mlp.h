#pragma once
// The simulator's package ("MLP", a ".mlp" file) as the package button
// writes it: the chart layout the list search saved, the trade list, the
// trade table column by column, the contract class and trigger mode, the
// trade log, the boxes and filter tags, the yearly baseline and the
// history. Plain values in, the package out: the strategy window's package
// opening reads it back with the one package reader.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"
#include "strategy/corridas/pacote_mlp.h"

namespace qv {

// What the window adds to its state: the texts of its controls as shown.
struct JanelaPacoteMLP {
  std::string layout;                     // the text of MLP_<window>.zbl; empty when the file is missing
  std::optional<std::string> primeiraSerie;  // the first row of the series table; none without rows
  bool chkContra = false;
  // txtGain, txtLoss, txtGainF, txtLossF, txtAjuste and txtCorret, as typed.
  std::array<std::string, 6> caixas;
  std::array<std::string, kNumTabelasMLP> tags;  // table 16's is not written
  std::vector<std::string> anosQualidade;        // the yearly quality table's first column, row by row
};

// The package, or why it cannot be written: the series table without rows,
// a quality year outside 1900 to 2100, more trades than the table holds,
// or a text that would not read back as written (a body holding a tag of
// the package). Every text is first brought to what the package file's
// code page holds.
struct PacoteEscritoMLP {
  std::optional<PacoteMLP> pacote;
  std::string falha;
};
PacoteEscritoMLP MontaPacoteMLP(const EstadoMLP& e, const JanelaPacoteMLP& j);

// A column of the trade table (1 to 9) as its section holds it: the
// separator "ñ", then each trade's text followed by the separator, ended
// before the first trade whose text is empty.
std::string CorpoColunaMLP(const std::vector<LinhaTabOperMLP>& tabela, int coluna);

// The two parts of a name the summary label gives: the strategy's
// "Comprados:" text (between it and "Vendidos:", its last two characters,
// the line break, dropped; every ":" removed; blanks trimmed) and the first
// line without "Operando ". None when "Vendidos:" stands less than 12
// characters after "Comprados:" (a missing word counting as position 0) or
// the label has no line break.
struct TituloRotuloMLP {
  std::string comprados, primeiraLinha;
};
std::optional<TituloRotuloMLP> TituloDoRotuloMLP(const std::string& lblMLP);

// The proposed file name "MLP <comprados> - <primeira linha>" as a name in
// the chosen folder: path separators and control characters become
// blanks and ".." a single ".", so the name never leaves that folder.
std::optional<std::string> NomePropostoPacoteMLP(const std::string& lblMLP);

}  // namespace qv
