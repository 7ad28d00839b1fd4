#pragma once
// The composition root of the grid runner borvel-grade: its own registry,
// filled by the Liga functions of the folders it uses and checked before
// any rank reads its work.
#include <memory>

#include "platform/registro.h"

namespace qv {

void LigaBorvelGrade(Registro& r);

// Builds and checks the registry; throws ServicoAusente naming every unmet
// requirement.
std::unique_ptr<Registro> MontaRaizBorvelGrade();

}  // namespace qv
