#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the common folder implements and declares what it requires
// of the folders above it.
void LigaCommon(Registro& r);

}  // namespace qv
