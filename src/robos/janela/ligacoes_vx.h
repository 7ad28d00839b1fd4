#pragma once
// The manager window's links to the rest of the program: the router's
// presence, the outside reach of the executor of what the engine leaves to
// send, and the command that opens the window from the main menu.
#include <memory>

#include "robos/entradas_robos.h"
#include "robos/executor_robos.h"

namespace qv {

class Dialogos;
class Registro;

std::unique_ptr<PresencaRoteadorVX> CriaPresencaRoteadorVX(const Registro& r, Dialogos& d);

// Registers the program's SaidasProgramaVX, which every manager window's
// executor uses.
void RegistraSaidasVX(Registro& r);

// Registers the main menu's signal-robot command ("mnuVX"): in chart
// window 1 it shows the one manager window of the process, unless the
// strategy screen holds the menus.
void RegistraGerenteVX(Registro& r);

}  // namespace qv
