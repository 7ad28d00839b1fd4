#pragma once
// The chart windows' configurable toolbar as the support database keeps it:
// table tblTBR, one row per button in bar order, shared by every chart
// window of the installation.
#include "platform/banco_dados.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view kChaveSeparador = "Separator";

struct BotaoFerr {
  int ordem = 0;       // tOrdem: 1-based position on the bar
  std::string chave;   // tKey: the command key, or "Separator"
  std::string dica;    // tTipText: tooltip
  int imagem = 0;      // tImage: 1-based picture, 0 on separators
  bool ativo = false;  // tAtivo: shown on the bar
  bool Separador() const { return chave == kChaveSeparador; }
};

// The default bar as the window carries it: records closed by "|", fields
// separated by the non-breaking space.
const std::string& TextoBarraPadrao();
// Cuts the records off such a text; a trailing piece without "|" is not a
// record, a record with fewer than five fields is skipped.
std::vector<BotaoFerr> LeRegistrosBarra(std::string_view texto);

// Creates tblTBR when missing and fills it with the default bar when it has
// no row; a table with rows is never refilled. False when the table cannot
// be read.
bool CriaTabelaFerr(BancoDados& banco);
// Drops and rebuilds tblTBR with the default bar.
bool RecarregaTabelaFerr(BancoDados& banco);
// The rows in bar order; empty when the table cannot be read.
std::vector<BotaoFerr> LeTabelaFerr(BancoDados& banco);
// The customiser's changes, written at once. Moving swaps the row at
// `ordem` with its neighbour (d -1 up, +1 down), so positions stay 1 to N;
// false when there is no neighbour that way or the two are both separators.
bool MoveLinhaFerr(BancoDados& banco, int ordem, int d);
bool DefineAtivoFerr(BancoDados& banco, int ordem, bool ativo);
// Position of the first row with this key; 0 when none.
int OrdemDaChave(BancoDados& banco, std::string_view chave);

}  // namespace qv
