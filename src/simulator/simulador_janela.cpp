#include "simulator/simulador_janela.h"

namespace qv {

bool SimuladorDaJanela::Aberto() { return false; }

}  // namespace qv
