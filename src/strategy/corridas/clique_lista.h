#pragma once
// The double-click on the symbol list after a run: which symbol the clicked
// line names, read from the list's text and the caret.
#include <string>

namespace qv {

struct CliqueLista {
  std::string simbolo;   // upper case, without blanks ("PETR4" or "PETR4.15")
  std::string mensagem;  // when the click fell beside a symbol
};

// texto: the list with CR LF line breaks; caret: the selection start,
// counted from 0. The line's text from its start to the end of the clicked
// word, its blanks removed; a click right after a blank or "-" names no
// symbol.
CliqueLista SimboloDoClique(const std::string& texto, size_t caret);

}  // namespace qv
