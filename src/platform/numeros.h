#pragma once
// Numbers as text in the Brazilian Portuguese form (decimal comma, "."
// grouping), the same on every machine whatever its locale: nothing here
// depends on setlocale.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// n with at least two digits, as printf's "%02d": a leading zero below 10
// ("07", "12", "123"; a negative number as it is, "-3").
std::string DoisDigitos(int n);

// x with exactly `casas` decimals (0 to 15), halves rounded away from zero on
// the value's 15 significant digits (so 2.675 gives "2,68"), optionally
// grouped by thousands: FormataNumero(-1234.5, 2, true) == "-1.234,50".
// A result that rounds to zero carries no sign. Empty for NaN and infinity.
std::string FormataNumero(double x, int casas, bool agrupa = false);

// The general text of a number, as the forms run time converts a number to
// text: up to 15 significant digits, no trailing zeros, no grouping, the
// exponent form beyond that range: 204 -> "204", 0.5 -> "0,5",
// 1e15 -> "1E+15", 1.5e-5 -> "1,5E-05".
std::string TextoNumero(double x);

// Reads a number in the Brazilian form: blanks around it, an optional sign,
// digits with optional "." thousands grouping (groups of exactly three),
// an optional "," and decimals, an optional exponent ("E+3"). No value for
// anything else ("1.5" is not a number here: the dot only groups).
std::optional<double> LeNumero(std::string_view texto);

// Reads a number written with a point as the decimal sign and no grouping,
// as other tools write stored values: blanks around it, an optional sign,
// digits, an optional "." and decimals, an optional exponent ("1.5E3").
// No value for anything else ("1,5" and "1.234.567" are not numbers here).
std::optional<double> LeNumeroPonto(std::string_view texto);

// A decimal whole number: optional sign and digits only, no blanks.
std::optional<long long> LeInteiro(std::string_view texto);

}  // namespace qv
