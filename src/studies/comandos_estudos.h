#pragma once
// The study commands of the menus, the keys and the toolbar: the items of
// the Estudos, strategy and settings menus and the pane studies, each run on
// chart window 1 by its item's name and index (a pane study by its item's
// caption), the items then showing the check marks the chart's painters
// read; and the study options of the settings menu, each decided by its
// check mark and kept in the settings.
#include "platform/registro.h"

namespace qv {

void RegistraComandosEstudos(Registro& r);

}  // namespace qv
