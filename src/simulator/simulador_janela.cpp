#include "simulator/simulador_janela.h"

#include "chart/pintura/contexto_pintura.h"
#include "strategy/lista_mlp.h"

namespace qv {

bool SimuladorDaJanela::Aberto() const { return false; }

// A list search keeps the trade list its steps write (the list says so).
void ParteSimulador::Executa(ContextoPintura& c) const {
  ApagaSinalMLPNaPintura(lista_, ArquivoMLP(c.j.grafico.valores.janela));
}

}  // namespace qv
