#pragma once
// The composition root of the quote agent BorvelAgt: its own registry, filled
// by the Liga functions of the folders it uses and checked before anything
// else runs.
#include <memory>

#include "platform/registro.h"

namespace qv {

void LigaBorvelAgt(Registro& r);

// Builds and checks the registry; throws ServicoAusente naming every unmet
// requirement.
std::unique_ptr<Registro> MontaRaizBorvelAgt();

}  // namespace qv
