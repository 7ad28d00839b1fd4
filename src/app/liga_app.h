#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the app folder implements and declares what it requires
// of the folders above it.
void LigaApp(Registro& r);

}  // namespace qv
