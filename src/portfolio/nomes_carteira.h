#pragma once
// The key under which the portfolio's reports sort and group names.
#include <string>
#include <string_view>

namespace qv {

// Blanks at the ends dropped, accents taken off, capitals: two names with
// the same key are the same name (NomesIguais), and keys sort as a reader
// expects ("Ética" beside "Etapa", not after "Zeta").
std::string ChaveNomeCarteira(std::string_view nome);

}  // namespace qv
