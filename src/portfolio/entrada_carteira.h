#pragma once
// What a typed cell of the open-operations grid becomes before it is stored:
// strict dates (d/m[/yy[yy]]) and times (hh:mm[:ss]), quantities in whole
// units, prices and the adjustment at 10000; the text the cell shows after
// the store.
#include "platform/banco_dados.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct DataDigitada {
  int dia = 0, mes = 0, ano = 0;  // four-digit year
};

// d/m/yy or d/m/yyyy (one or two digits for day and month) naming a real
// day; a two-digit year up to 80 is 20yy, above 80 19yy. No value for
// anything else.
std::optional<DataDigitada> LeDataDigitada(std::string_view texto);

// hh:mm or hh:mm:ss (one or two digits for the hour), a real time of day.
bool HoraValida(std::string_view texto);

// "dd/mm/yyyy" of a date text the grid holds; the text itself when it is
// not a date.
std::string DataReescrita(const std::string& texto);

// The field and value of a commit in grid column `coluna`, and the text the
// cell shows after the store; none when the column takes no typed value or
// the text is refused. A day and month alone fall in `anoAtual`.
struct CelulaArmazenada {
  const char* coluna = nullptr;  // tblCart field
  Valor valor;
  std::string mostrado;
};
std::optional<CelulaArmazenada> ArmazenaCelula(int coluna, const std::string& texto, int casas, int anoAtual);

// True when ArmazenaCelula refuses the text of a quantity, price or
// adjustment column only because the number is too large to be kept.
bool NumeroGrandeDemais(int coluna, const std::string& texto);

}  // namespace qv
