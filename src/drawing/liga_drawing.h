#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the drawing folder implements and declares what it requires
// of the folders above it.
void LigaDrawing(Registro& r);

}  // namespace qv
