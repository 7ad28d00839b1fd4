#pragma once
// The study items of the custom-study menus' seven category sub-menus
// (mnuEstPers3 to mnuEstPers9): each hands its caption and check mark to
// chart window 1, which runs the study, or switches it off when its mark
// says it is on.
#include "platform/registro.h"

namespace qv {

void RegistraComandosEstPers(Registro& r);

}  // namespace qv
