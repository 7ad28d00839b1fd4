#pragma once
// The oscillators of the auxiliary panes as pane studies: one registered
// per pane row of the table of studies, under the row's id and in the
// table's order, each calling its row's painter (pintores_estudos.h); and
// the dispatch that paints them (paineis_auxiliares.h).
#include "platform/registro.h"

namespace qv {

void LigaEstudosDoPainel(Registro& r);

}  // namespace qv
