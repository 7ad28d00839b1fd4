#pragma once
// The commands the market windows bring to the menus (the about box, the
// broker ranking and the books, the staff's analysis cycle in the index
// panel, the analysis upload, the option calculator), registered under the
// menus' ids.
#include "platform/registro.h"

namespace qv {

void RegistraComandosMercado(Registro& r);

}  // namespace qv
