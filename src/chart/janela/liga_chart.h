#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the chart folder implements and declares what it requires
// of the folders above it.
void LigaChart(Registro& r);

}  // namespace qv
