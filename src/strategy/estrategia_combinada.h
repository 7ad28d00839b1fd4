#pragma once
// The combined strategy on the painted chart (the price-pane study the
// composite step runs once the studies registered their readings): its
// pass over every bar (strategy/execucao/passe_combinado.h) becomes the
// chart's signal list, the markers of its transitions and filtered
// entries, the robot's arrow, the legend's day tables and the back-test's
// signals; its due transitions of the newest bars are acted on.
#include "chart/pintura/contexto_pintura.h"

namespace qv {

class Registro;
struct EstadoAluguel;

// `aluguel`: the rental link its due transitions are broadcast on.
void PintaEstrategiaCombinada(ContextoPintura& c, EstadoAluguel& aluguel);

// Registers it under the composite step's id, acting on `aluguel`.
void LigaEstrategiaCombinada(Registro& r, EstadoAluguel& aluguel);

}  // namespace qv
