#pragma once
// Where the strategy definition meets the chart window it belongs to. The
// chart's signal registration, legends, alarms and layouts read the
// definition's fields where each of them keeps them; the window's copy is
// taken from there when the window opens and handed back, whole, when the
// strategy is applied. Fields no reader of the chart holds yet (the stops,
// the costs, the report quantity) are in the chart's record alone.
#include "chart/pintura/definicao_estrategia.h"
#include "strategy/window/modelo_estrategia.h"

namespace qv {

struct EstadoAluguel;

struct JanelaPintura;

// The chart's definition: its record with what the chart's readers hold
// laid over it (a layout loaded since then included).
DefinicaoEstrategia LeDefinicao(const JanelaPintura& j);
// The definition handed back whole; the chart is repainted by the caller.
void AplicaDefinicao(const DefinicaoEstrategia& d, JanelaPintura& j);
// The strategy taken off the chart.
void LimpaDefinicao(JanelaPintura& j);
// The robot switched off at once.
void DesligaRobo(JanelaPintura& j);

// What the window reads of the chart (menus, panes, study settings) and of
// the program's rental link.
GraficoDaEstrategia LeGraficoDaEstrategia(const JanelaPintura& j, const EstadoAluguel& aluguel);

}  // namespace qv
