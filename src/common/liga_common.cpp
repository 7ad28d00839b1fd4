#include "common/liga_common.h"

#include "common/consulta_grafico.h"
#include "common/monitores_qt.h"
#include "common/navegador.h"
#include "common/servico_acoes.h"

namespace qv {

void LigaCommon(Registro& r) {
  // The monitors are the Qt screens.
  r.Cria<SistemaMonitores, MonitoresQt>();
  // The one queue of outward actions, which the chart windows' timers tick.
  r.Cria<ServicoAcoes, ServicoAcoes>();
  // The internal browser (the news window) and chart window 1's panes live
  // in folders above this one.
  r.Requer<NavegadorInterno>("common");
  r.Requer<GraficoConsultado>("common");
}

}  // namespace qv
