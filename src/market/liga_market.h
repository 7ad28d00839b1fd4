#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the market folder implements and declares what it requires
// of the folders above it.
void LigaMarket(Registro& r);

}  // namespace qv
