#include "simulator/simulador_janela.h"

namespace qv {

bool SimuladorDaJanela::Aberto() { return false; }
void SimuladorDaJanela::ApagaSinalMLP(ContextoPintura& /*c: no trade list yet*/) {}

}  // namespace qv
