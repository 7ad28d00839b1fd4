// Stand-ins for the price-pane trend studies until their painters land;
// delete this file when they do.
#include "chart/paint/contexto_pintura.h"

namespace qv {

void DesenhaParabolico(ContextoPintura&) {}
void DesenhaHiLo(ContextoPintura&) {}
void DefinePeriodosDidi(ContextoPintura&) {}
void DesenhaMediasMoveis(ContextoPintura&) {}
void DesenhaAgulhadasDidi(ContextoPintura&) {}

}  // namespace qv
