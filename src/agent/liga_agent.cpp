#include "agent/liga_agent.h"

#include "agent/busca_agente.h"

namespace qv {

void LigaAgent(Registro& r) { r.Cria<WebAgente, WebAgenteCurl>(); }

}  // namespace qv
