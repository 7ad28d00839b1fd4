#pragma once
// What the menus folder gives the program: its services, registered with the
// others, and the commands of the menu container's items, connected by the
// program's root once every service is registered. Each file of commands has
// its own Liga... function, called from here.
#include "platform/registro.h"

namespace qv {

// Registers what the menus folder implements for the folders below it (the
// menu container's services to the chart windows, the pop-ups and dialogs
// they open, the windows start-up creates) and what it requires.
void LigaMenus(Registro& r);

// Connects every item of the container to its command. `servicos`: the
// program's, whole (Ausentes() empty); the commands keep what they take of
// it until DesligaComandosMenus, which must run before `servicos` goes.
void LigaComandosMenus(const Registro& servicos);
// Disconnects every command (an item then says the feature is not there).
// What the commands left running (the night analysis' timer) goes with the
// registry that holds it.
void DesligaComandosMenus();

// The container's own set-up, run once when it is built: the marks that
// follow the process's state when a menu opens, the stored drawing options,
// the chart-analysis items of the session.
void PreparaMenus();

}  // namespace qv
