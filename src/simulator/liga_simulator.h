#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the simulator folder implements and declares what it requires
// of the folders above it.
void LigaSimulator(Registro& r);

}  // namespace qv
