#include "progress_tool/processo_tarimba.h"

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/armazem_config.h"

namespace qv {

ProcessoTarimbaSistema::ProcessoTarimbaSistema() : pai_(getppid()) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void ProcessoTarimbaSistema::Encerra() {
  // The abort request is already committed; the log goes back into the
  // store's file before the process goes.
  FechaConfig();
  std::_Exit(0);
}

bool ProcessoTarimbaSistema::PaiVivo() { return getppid() == pai_; }

}  // namespace qv
