#include "main/raiz_borvelagt.h"

#include "agent/liga_agent.h"
#include "platform/liga_platform.h"

namespace qv {

// The agent reaches the database and zip layers through their plain calls;
// of the registered services it needs only the platform's and its own web.
void LigaBorvelAgt(Registro& r) {
  LigaPlatform(r);
  LigaAgent(r);
}

std::unique_ptr<Registro> MontaRaizBorvelAgt() {
  auto r = std::make_unique<Registro>();
  LigaBorvelAgt(*r);
  if (auto faltam = r->Ausentes(); !faltam.empty()) throw ServicoAusente(faltam);
  return r;
}

}  // namespace qv
