#pragma once
// Order of the version texts the service announces for the auxiliary
// programs ("2.5.1", "10.0"): part by part at the dots, digits as whole
// numbers (so 10.0 is above 9.0), any other part as text. A version with
// fewer parts is below one that carries more after the same ones, and the
// empty text is below every other.
#include <string_view>

namespace qv {

// Negative when a is below b, zero when they are the same version, positive
// when a is above b.
int ComparaVersoes(std::string_view a, std::string_view b);

}  // namespace qv
