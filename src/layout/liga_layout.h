#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the layout folder implements and declares what it requires
// of the folders above it.
void LigaLayout(Registro& r);

}  // namespace qv
