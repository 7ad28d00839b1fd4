#pragma once
#include "platform/registro.h"

namespace qv {

// Registers what the portfolio folder implements for the rest of the
// program: the portfolio marks of the chart windows' daily loads.
void LigaPortfolio(Registro& r);

}  // namespace qv
