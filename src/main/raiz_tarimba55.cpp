/*
 * Registers the platform's services ahead of the tool's own, then passes the caller ownership of a
 * registry with no requirement unmet.
 */
#include "main/raiz_tarimba55.h"

#include "platform/liga_platform.h"
#include "progress_tool/liga_progress_tool.h"

namespace qv {

void LigaTarimba55(Registro& r) {
  LigaPlatform(r);
  LigaProgressTool(r);
}

std::unique_ptr<Registro> MontaRaizTarimba55() {
  auto r = std::make_unique<Registro>();
  LigaTarimba55(*r);
  if (auto faltam = r->Ausentes(); !faltam.empty()) throw ServicoAusente(faltam);
  return r;
}

}  // namespace qv
