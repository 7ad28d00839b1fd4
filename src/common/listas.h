#pragma once
// Small helpers on lists of texts and list names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A sorted copy of the list; nullopt for an empty list. Texts are compared as
// their Windows-1252 bytes, exactly (modo 0) or with the code page's letters
// folded to lower case (modo 1). The sort is stable: texts equal in the mode
// keep their order ({b, a, B} in mode 1 gives {a, b, B}); `ascendente` false
// gives the ascending result read backwards.
std::optional<std::vector<std::string>> OrdenaColecao(const std::vector<std::string>& lista,
                                                      bool ascendente, int modo);

// The symbol-list name with ".stdat" appended, unless it already holds
// ".stdat" anywhere (exact case).
std::string ExtensaoLista(std::string_view nome);

}  // namespace qv
