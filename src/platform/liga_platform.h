#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the platform implements for the whole program: the clock.
void LigaPlatform(Registro& r);

}  // namespace qv
