#pragma once
// The community's studies stored as the editor's imports are: the name must
// keep the file inside the studies' folder and the text must read as a
// study, or nothing is written.
#include "app/estudos_comunidade.h"

namespace qv {

class EstudosComunidadeNoDisco : public GuardaEstudosComunidade {
 public:
  bool GuardaEstudo(const std::string& nome, const std::string& texto) override;
  bool ExisteEstudo(const std::string& nome) override;
};

}  // namespace qv
