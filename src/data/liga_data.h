#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the data folder implements and declares what it requires
// of the folders above it.
void LigaData(Registro& r);

}  // namespace qv
