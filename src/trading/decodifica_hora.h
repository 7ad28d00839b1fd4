#pragma once
// The compact time stamp of the order-book stream and the classic quote
// feed: six characters, one per field (day, month, year within the century,
// hour, minute, second), each the number its code minus 33 stands for.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// "dd/mm/yy hh:mm:ss", or "dd/mm/20yy hh:mm:ss" with `anoQuatroDigitos`.
// Only the first six characters are read. A character outside "!" to "]"
// gives no digits but keeps its separator; no field is checked against the
// calendar. None for a text shorter than six characters.
std::optional<std::string> DecodificaHora(std::string_view carimbo, bool anoQuatroDigitos);

}  // namespace qv
