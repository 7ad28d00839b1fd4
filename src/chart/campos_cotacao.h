#pragma once
// Reading the value columns of stored quote rows (tblCot texts, stored
// intraday records, cached heads).
#include <optional>
#include <string_view>

namespace qv {

// Stored values are whole numbers; anything else goes through the general
// reader of Brazilian number texts. No value for text that is not a finite
// number.
std::optional<double> NumeroGuardado(std::string_view texto);

// A count column (Vol, Neg, Reais): "V" or nothing is the no-trade marker,
// read as 0 with `marcado` set. False when the text is not a number.
bool LeContagem(std::string_view texto, double& valor, bool& marcado);

}  // namespace qv
