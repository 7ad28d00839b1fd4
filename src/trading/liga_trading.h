#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the trading folder adds to the program: its step of the
// chart's paint road (the chart's open orders).
void LigaTrading(Registro& r);

}  // namespace qv
