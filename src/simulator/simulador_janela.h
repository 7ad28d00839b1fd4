#pragma once
// The trade-filter simulator as the chart windows see it: while its window
// is open it drives the charts, and their timers hold back. The simulator
// window is not built yet, so it is never open and a paint has no trade
// list of it to clear.
#include "chart/janela/servicos_janela.h"

namespace qv {

class SimuladorDaJanela : public ServicoSimuladorJanela {
 public:
  bool Aberto() override;
  void ApagaSinalMLP(ContextoPintura& c) override;
};

}  // namespace qv
