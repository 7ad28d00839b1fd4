#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the strategy folder adds to the program: the registration
// of the studies' signals, the signal execution of the live update, and its
// steps of the chart's paint road (the robot status panel, the newest-bar
// signal actions, the robot's order marks).
void LigaStrategy(Registro& r);

}  // namespace qv
