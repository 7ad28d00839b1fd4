#pragma once
// Values in the agent's request addresses: letters, digits and "-_.~" as
// they are, every other byte of the value's Windows-1252 form as %XX (line
// breaks included), so no value can end a key or add one.
#include <string>
#include <string_view>

namespace qv {

std::string CodificaValorAgente(std::string_view texto);

}  // namespace qv
