#pragma once
// The canonical form of a custom-study line's code, and the colours of its
// names, as the code box of the custom-study editor shows them.
//
// FormataCodigo puts everything in capitals, then the language's names and
// keywords in their letter case, blanks around operators, one blank between
// words and two blanks of indentation per If level. It never changes what
// the code means to the formula engine: text between double quotes, dates
// between "#" and comments stay as typed; a comma between two digits is a
// decimal comma and stays; the sign of an exponent ("1E-5") stays joined; a
// name or keyword is rewritten only where it stands as a whole word
// ("MYVAR1", "XMAX" and "DOLAR" stay); "=>", "=<" and "><", which the engine
// reads as ">=", "<=" and "<>", are written that way; "Else If" becomes
// "ElseIf" only where the two read the same.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace qv {

// Lines are separated by CR LF, in the input and in the result.
std::string FormataCodigo(std::string_view codigo);

// One coloured stretch of the code: bytes [ini, fim) of the text.
struct TermoColorido {
  size_t ini = 0;
  size_t fim = 0;
  Cor cor = 0;  // 0x00BBGGRR
};

// The coloured stretches of the code, in the order they are applied: a later
// one overrides an earlier one where they overlap; the rest is black. A
// built-in call ("MMS[" ... "Solvane[") is coloured up to and including the
// next "]", or to the end of the code when none follows.
std::vector<TermoColorido> TermosColoridos(std::string_view codigo);

}  // namespace qv
