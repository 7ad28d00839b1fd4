#include "agent/liga_agent.h"

#include "agent/busca_agente.h"
#include "chart/legendas/planilha_link.h"

namespace qv {

void LigaAgent(Registro& r) {
  r.Cria<WebAgente, WebAgenteCurl>();
  // The monitor's spreadsheet feed.
  r.Cria<LinkPlanilhas, LinkPlanilhas>();
}

}  // namespace qv
