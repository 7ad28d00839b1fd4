#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the studies folder implements and declares what it requires
// of the folders above it.
void LigaStudies(Registro& r);

}  // namespace qv
