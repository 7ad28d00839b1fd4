#pragma once
// The check of a custom-study line's code before it is kept: the code is
// compiled the way a run hands it to the script host (the built-in calls and
// add-on look-ups stand for numbers, their inner expressions are compiled on
// their own), so a study that could never evaluate is refused where it is
// written instead of drawing nothing on the chart.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct ErroFormula {
  int linha = 0;          // line of the user's code, 1-based
  std::string descricao;  // the interpreter's description ("')' esperado"...)
};

// No value when the code compiles.
std::optional<ErroFormula> VerificaFormula(std::string_view codigo);

// What the editor and the status line say of a failed check:
// "Erro na linha 2 do código: ')' esperado".
std::string TextoErroFormula(const ErroFormula& e);

}  // namespace qv
