// Stand-ins for the pivot, portfolio-mark, volume and Bollinger painters
// until they land; delete this file when they do.
#include "chart/paint/contexto_pintura.h"

namespace qv {

void CarregaPivot(ContextoPintura&) {}
void DesenhaNiveisPivot(ContextoPintura&, int) {}
void DesenhaMarcasCarteira(ContextoPintura&, int) {}
void DesenhaHistogramaVolume(ContextoPintura&) {}
void DesenhaMediaVolume(ContextoPintura&) {}
void DesenhaBollinger(ContextoPintura&) {}

}  // namespace qv
