#pragma once
// The ticker box's symbol suggestions: which entries of the recent symbols
// and of the index and futures symbols match what has been typed so far.
// Both lists are "symbol (period) - description" entries, each closed by
// "£".
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The entries to list, whole, in the order of the text (recent symbols
// first). Entries that begin with the typed text (upper-cased, accents
// folded; the entries themselves are only upper-cased) are listed; when none
// does, those that hold it anywhere. An entry whose key (the text before its
// first "-": symbol and period) lies inside a key listed before is skipped,
// so a symbol in both lists shows once. Nothing for an empty typed text.
std::vector<std::string> FiltraSugestoesTexto(std::string_view recentes, std::string_view indices,
                                              std::string_view digitado);

// Height of the list in twips: one 270-twip row per item, at most ten rows.
int AlturaSugestoes(size_t itens);

}  // namespace qv
