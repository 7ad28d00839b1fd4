#pragma once
// The program speaks Portuguese: a failure of the operating system reaches
// the user in its own words, never as the C library's English text.
#include <string>

namespace qv {

// The errno value described in Portuguese ("permissão negada", "disco
// cheio"...); an unknown value as "erro do sistema nº <n>".
std::string DescreveErroSistema(int erro);

// True for the failures that mean the disk (or the user's share of it, or
// the largest file allowed) has no room for what was being written.
bool ErroDeDiscoCheio(int erro);

}  // namespace qv
