#pragma once
#include "platform/registro.h"

namespace qv {

// The agent's services: its web (WebAgente over libcurl).
void LigaAgent(Registro& r);

}  // namespace qv
