#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the customstudy folder implements and declares what it requires
// of the folders above it.
void LigaCustomstudy(Registro& r);

}  // namespace qv
