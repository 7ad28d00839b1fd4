#include "simulator/liga_simulator.h"

#include "simulator/frm_mlp.h"
#include "simulator/simulador_janela.h"
#include "strategy/lista_mlp.h"

namespace qv {

void LigaSimulator(Registro& r) {
  r.Cria<SimuladorDosGraficos, SimuladorDaJanela>();
  r.CriaExtensao<ParteJanela, ParteSimulador>("simulador", 0, r.Servico<EstadoListaMLP>());
  r.CriaExtensao<SimuladorMLP, SimuladorMLPJanela>("frmMLP", 0);
}

}  // namespace qv
