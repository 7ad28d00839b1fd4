#pragma once
// The texts the formula engine writes and reads: numbers in the regional
// form, the number test of the per-bar shortcut, the 6-decimal rounding of
// built-in results and the parts of a custom-study line definition.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The general text of a number in the regional form ("2,5", "1E+15"); the
// form every value takes when it is written into a formula or a series.
std::string TextoValor(double x);
// The same, with what the text reads back as.
std::string TextoValor(double x, double& numero);

// The text read whole as a regional number; no value when it is not one.
std::optional<double> LeValor(std::string_view texto);

// The number the text of x reads back as: x rounded to 15 significant
// digits.
double Arredonda15(double x);

// x rounded to 6 decimal places, a half to the even digit; `numero`
// receives what the text of the result reads back as.
double Arredonda6(double x);
double Arredonda6(double x, double& numero);

// A whole number from a double, halves to the even neighbour.
double ArredondaMeioPar(double x);

// The text read as a regional number and rounded to a whole one (halves to
// the even neighbour) within 16 bits, as a stored level, style or width is
// read: "20,5" gives 20; no value for a text that is no number or out of
// range.
std::optional<int> LeInteiro16(std::string_view texto);

// Field 1 to 6 of a line definition (":Linha:", ":Tipo:", ":Func:", ":Cor:",
// ":Estilo:", ":Espessura:"): the text after the first occurrence of the
// field's marker, with every later occurrence of that marker removed, up to
// the next ":" (from the start of the definition when the marker is absent).
std::string LeDefLinha(std::string_view definicao, int parte);

}  // namespace qv
