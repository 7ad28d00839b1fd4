#pragma once
// Reading the value columns of stored quote rows (tblCot texts, stored
// intraday records, cached heads, tblEX values).
//
// The program writes these columns itself as whole numbers (hundredths,
// counts), and reads any decimal in its own Brazilian form: comma decimals,
// "." grouping thousands. Rows another tool wrote may carry a point as the
// decimal sign instead ("2850.5"). A text such as "1.500" reads in both
// forms (1500 and 1.5): the other values of the same column decide which
// form that column was written in, and where they cannot, the program's own
// form holds.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class FormaDecimal {
  Propria,  // whole numbers, or the Brazilian form
  Ponto,    // a point as the decimal sign, no grouping
};

// Gathers what the stored values of one column say about its form.
class FormaColuna {
 public:
  void Observa(std::string_view texto);
  // Ponto when some value reads only with a point as the decimal sign and
  // none reads only in the program's own form.
  FormaDecimal Forma() const { return soPonto_ && !soPropria_ ? FormaDecimal::Ponto : FormaDecimal::Propria; }

 private:
  bool soPonto_ = false, soPropria_ = false;
};

// The value of a stored text. A text that is a number in one form only is
// read in that form; one that reads in both, in the column's form. No value
// for text that is a finite number in neither form.
std::optional<double> NumeroGuardado(std::string_view texto, FormaDecimal forma = FormaDecimal::Propria);

// A count column (Vol, Neg, Reais): "V" or nothing is the no-trade marker,
// read as 0 with `marcado` set. False when the text is not a number.
bool LeContagem(std::string_view texto, double& valor, bool& marcado, FormaDecimal forma = FormaDecimal::Propria);

// A stored text as messages quote it: between double quotes.
std::string TextoCitado(std::string_view texto);

}  // namespace qv
