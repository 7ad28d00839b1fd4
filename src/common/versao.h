#pragma once
// The program's own version, from the build.
#include <string>

namespace qv {

struct VersaoPrograma {
  int maior, menor, revisao;
};

VersaoPrograma Versao();
std::string VersaoTexto();  // "major.minor.revision"

}  // namespace qv
