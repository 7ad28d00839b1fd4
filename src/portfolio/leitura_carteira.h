#pragma once
// How the portfolio's reports read the stored columns: scaled numbers kept as
// integer text (a decimal text read too), flags that an older file kept as
// -1 or as text, and names compared as the user reads them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/banco_dados.h"

namespace qv {

// A Yes/No column: a number not 0, or the text of a true value.
bool FlagCarteira(const Valor& v);

// A stored number: an integer, a real, or a text of digits with an optional
// sign and "." decimals. No value for a null, an empty text or anything else.
std::optional<double> NumeroCarteira(const Valor& v);

// The key under which two names are the same name: blanks at the ends
// dropped, accents taken off, lower case ("Padrão" and " PADRAO" meet).
std::string ChaveNomeCarteira(std::string_view nome);

// True for a date text yyyymmdd that names a real day.
bool DataCarteiraValida(std::string_view amd);

}  // namespace qv
