#include "simulator/simulador_janela.h"

#include "chart/pintura/contexto_pintura.h"
#include "strategy/lista_mlp.h"

namespace qv {

bool SimuladorDaJanela::Aberto() { return false; }

void SimuladorDaJanela::ApagaSinalMLP(ContextoPintura& c) {
  ApagaSinalMLPNaPintura(ListaMLPDoProcesso(), ArquivoMLP(c.j.grafico.valores.janela));
}

}  // namespace qv
