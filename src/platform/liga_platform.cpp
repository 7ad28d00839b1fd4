#include "platform/liga_platform.h"

#include "platform/dialogos_qt.h"
#include "platform/relogio.h"

namespace qv {

void LigaPlatform(Registro& r) {
  // The one clock of the program: whatever reads the time is given it.
  r.Cria<Relogio, RelogioSistema>();
  r.Cria<Dialogos, DialogosQt>();
}

}  // namespace qv
