#pragma once
// The composition root of the progress tool tarimba55: its own registry,
// filled by the Liga functions of the folders it uses and checked before
// anything else runs. Built at the very start of main, before the
// application object, so that the watch over the parent begins at once.
#include <memory>

#include "platform/registro.h"

namespace qv {

// The tool's folders registered into `r`.
void LigaTarimba55(Registro& r);

// Builds and checks the registry; throws ServicoAusente naming every unmet
// requirement.
std::unique_ptr<Registro> MontaRaizTarimba55();

}  // namespace qv
