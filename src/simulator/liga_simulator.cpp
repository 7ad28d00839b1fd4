#include "simulator/liga_simulator.h"

#include "simulator/frm_mlp.h"
#include "simulator/simulador_janela.h"

namespace qv {

void LigaSimulator(Registro& r) {
  r.Cria<ServicoSimuladorJanela, SimuladorDaJanela>();
  r.CriaExtensao<SimuladorMLP, SimuladorMLPJanela>("frmMLP", 0);
}

}  // namespace qv
