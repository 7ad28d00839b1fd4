#pragma once
// The manager window's links to the rest of the program: the router's
// presence, the executor of what the engine leaves to send, the command
// that opens the window from the main menu, and the process-wide mark that
// a manager was loaded.
#include <cstdint>
#include <memory>

#include "robos/entradas_robos.h"
#include "robos/executor_robos.h"

namespace qv {

class Dialogos;
class Registro;

std::unique_ptr<PresencaRoteadorVX> CriaPresencaRoteadorVX(const Registro& r, Dialogos& d);
ExecutorRobosVX CriaExecutorVX(const Registro& r, Dialogos& d);

// 1 once a manager window was loaded in this process; nothing clears it
// (the communications window keeps the signal stream coming while it is 1).
int16_t& GerenteVXAberto();

// Registers the main menu's signal-robot command ("mnuVX"): in chart
// window 1 it shows the one manager window of the process, unless the
// strategy screen holds the menus.
void RegistraGerenteVX(Registro& r);

}  // namespace qv
