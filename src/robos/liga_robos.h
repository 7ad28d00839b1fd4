#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the robot manager adds to the program: its hold on chart
// window 1 (a window part that drives that window for the engine) and the
// chart as the engine and the manager window look it up (Grafico1VX).
void LigaRobos(Registro& r);

}  // namespace qv
