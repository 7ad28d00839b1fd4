#pragma once
// The shared libraries a program file names in its dynamic section
// (DT_NEEDED), in the order it names them: what the loader maps at its exec.
#include <string>
#include <vector>

namespace qv::teste {

// Empty when the file is no 64-bit ELF or has no dynamic section.
std::vector<std::string> BibliotecasPedidas(const std::string& programa);

}  // namespace qv::teste
