#pragma once
// The command-line splitter: a text cut at a one-character separator into
// fields, quotes keeping separators inside a field, blanks trimmed and
// quotes removed, empty fields dropped; and a process's argument array, its
// executable name with ".exe" first.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Splits `expressao` at `delimitador`. A non-empty `expressao` comes back
// with the separator appended. A double or single quote reaches to the same
// quote further on, separators included; a quote without a partner passes
// over the character after it. No field: one element holding "".
std::vector<std::string> SplitFx(std::string& expressao, std::string_view delimitador);

// The argument array of a process: "<executable>.exe", a blank and the
// command line, split at the blank.
std::vector<std::string> ArgumentosDaLinha(std::string_view executavel, std::string_view linha);

// The command line back from an argument list (the program's name first):
// the arguments after it joined by blanks, each one holding a blank quoted.
std::string LinhaDosArgumentos(const std::vector<std::string>& argumentos);

}  // namespace qv
