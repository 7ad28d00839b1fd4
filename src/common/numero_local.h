#pragma once
// Numbers as the user's locale writes them. The program always uses the
// Brazilian Portuguese forms, whatever the machine: decimal comma and "."
// as the thousands separator ("1.234,56").
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Reads a number the way a conversion "by the locale" does: blanks at both
// ends, an optional sign, digits with optional "." group separators, an
// optional decimal part after ",", an optional exponent ("1,5E-3").
// Returns nothing for anything else (empty text, letters, a decimal point
// in the decimal part). "1234.56" reads as 123456: the dot groups thousands.
std::optional<double> LeNumeroLocal(std::string_view texto);

// The text of a number as a conversion to text "by the locale" gives it:
// up to 15 significant digits, decimal comma, no grouping, exponent form
// beyond that range ("1234,5", "0,1", "1E+15", "1,5E-07").
std::string FormataNumeroLocal(double valor);

}  // namespace qv
