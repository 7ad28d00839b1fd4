#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the platform implements for the folders above it: the
// program's one clock and the dialogs on screen (Qt's).
void LigaPlatform(Registro& r);

}  // namespace qv
