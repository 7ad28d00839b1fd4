#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the progress tool implements: its process (its end and the
// watch over its parent).
void LigaProgressTool(Registro& r);

}  // namespace qv
