#include "platform/liga_platform.h"

#include "platform/dialogos_qt.h"

namespace qv {

void LigaPlatform(Registro& r) { r.Cria<Dialogos, DialogosQt>(); }

}  // namespace qv
