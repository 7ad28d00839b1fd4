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

class ComandosGrafico;
struct EstadoAluguel;

struct JanelaPintura;

// The chart's definition is ComandosGrafico::LeEstrategia (a layout loaded
// since the last application included); DefineEstrategia hands it back
// whole, the chart repainted by the caller.
// The strategy taken off the chart.
void LimpaDefinicao(ComandosGrafico& grafico);
// The robot switched off at once.
void DesligaRobo(ComandosGrafico& grafico);

// What the window reads of the chart (menus, panes, study settings) and of
// the program's rental link.
GraficoDaEstrategia LeGraficoDaEstrategia(const JanelaPintura& j, const EstadoAluguel& aluguel);

}  // namespace qv
