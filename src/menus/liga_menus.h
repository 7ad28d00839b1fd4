#pragma once
// Connects every command of the menu container to its handler; the
// container runs it once when it is built. Each file of commands has its own
// Liga... function, called from here.
#include "platform/registro.h"

namespace qv {

// Registers what the menus folder implements for the folders below it (the
// menu container's services to the chart windows, the pop-ups and dialogs
// they open, the windows start-up creates) and what it requires.
void LigaMenus(Registro& r);

void LigaComandosMenus();

// The handlers of chart window 1 that forwarded items call, and the window
// commands of the File menu and the window icon.
void LigaComandosJanela1();

}  // namespace qv
