#pragma once
// borvel.ind, the index list the access request rewrites: its section
// "MAIN" holds "INDICES" (the index names), "XIND" (their symbols) and one
// key per index with its members, each item followed by "@".
#include <string>
#include <string_view>

namespace qv {

// The whole value of a key of "MAIN" (no length cut); empty when the file
// or the key is missing.
std::string ValorIndices(std::string_view chave);

}  // namespace qv
