#pragma once
// The live-quote timer TimerQM of a chart window: each tick picks the next
// interval, takes the live quote record the outside feeder left for the
// window's symbol and decides whether the full live update (AtualizaCotacao)
// runs now. The interval 900 is the last-bar update's signal that the price
// left the last intraday bar: the next tick (100 ms) updates at once.
#include "chart/janela/ligacoes_janela.h"

namespace qv {

TiqueQM DecideTiqueQM(const EntradaTiqueQM& e);

}  // namespace qv
