#include "simulator/simulador_janela.h"

#include "chart/pintura/contexto_pintura.h"
#include "simulator/janela_simulador.h"
#include "strategy/lista_mlp.h"

namespace qv {

bool SimuladorDaJanela::Aberto() const { return s_.Aberto(); }

// A list search keeps the trade list its steps write (the list says so), and
// so does the simulator's window while it shows those trades.
void ParteSimulador::Executa(ContextoPintura& c) const {
  if (simulador_.Aberto()) return;
  ApagaSinalMLPNaPintura(lista_, ArquivoMLP(c.j.grafico.valores.janela));
}

}  // namespace qv
