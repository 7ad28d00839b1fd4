/*
 * Registers ProcessoTarimbaSistema as the implementation of ProcessoTarimba in the given registry.
 */
#include "progress_tool/liga_progress_tool.h"

#include "progress_tool/processo_tarimba.h"

namespace qv {

void LigaProgressTool(Registro& r) { r.Cria<ProcessoTarimba, ProcessoTarimbaSistema>(); }

}  // namespace qv
