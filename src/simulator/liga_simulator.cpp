#include "simulator/liga_simulator.h"

#include "simulator/simulador_janela.h"

namespace qv {

void LigaSimulator(Registro& r) { r.Cria<ServicoSimuladorJanela, SimuladorDaJanela>(); }

}  // namespace qv
