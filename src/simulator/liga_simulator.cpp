/*
 * Puts the simulator's objects and its menu command into the program's registry, in dependency
 * order, as later objects are built on references to earlier ones.
 */
#include "simulator/liga_simulator.h"

#include "chart/janela/graficos_do_processo.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "simulator/historico_ibov_mlp.h"
#include "simulator/janela_simulador.h"
#include "simulator/simulador_janela.h"
#include "strategy/lista_mlp.h"

namespace qv {

void LigaSimulator(Registro& r) {
  auto& historico = r.Guarda<HistoricoIBOVDoServico>(r);
  r.Requer<Dialogos>("simulator");
  r.Requer<GraficosDoProcesso>("simulator");
  // Keeps a reference to `historico`, so that one must be stored first and live as long.
  auto& simulador = r.CriaExtensao<SimuladorMLP, SimuladorDoPrograma>("frmMLP", 0, r, historico);
  auto& aberto = r.Cria<SimuladorDosGraficos, SimuladorDaJanela>(simulador);
  r.CriaExtensao<ParteJanela, ParteSimulador>("simulador", 0, r.Servico<EstadoListaMLP>(), aberto);
  RegistraComando(r, "mnuMLP", [&simulador](int) { simulador.mnuMLP_Click(); });
}

}  // namespace qv
