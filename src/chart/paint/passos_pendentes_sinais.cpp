// Stand-ins for the pane dispatch, composite and signal steps and the robot
// order marks until they land; delete this file when they do.
#include "chart/paint/contexto_pintura.h"

namespace qv {

void DespachaPaineis(ContextoPintura&) {}
void PassoCompostos(ContextoPintura&) {}
void ExecutaSinaisNovaBarra(ContextoPintura&) {}
void DesenhaOrdemRobo(ContextoPintura&, int) {}

}  // namespace qv
