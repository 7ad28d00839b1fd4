#pragma once
// Chart window 1's own commands that the menus' items, the toolbar and the
// keys run: the window configurations, the grid lines, the bar styles, the
// extended-desktop screens and the window icon's menu, registered under the names the menus give them
// (platform/comando_registrado.h).
#include "platform/registro.h"

namespace qv {

void RegistraComandosJanela1(Registro& r);

}  // namespace qv
