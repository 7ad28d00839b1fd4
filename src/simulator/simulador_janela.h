#pragma once
// The trade-filter simulator as the chart windows see it: while its window
// is open it drives the charts, and their timers hold back (the window only
// lists a search's trades, so it is never open in that sense); a full paint
// outside a list search with the trade-list option deletes the window's
// trade list (dados/MLP.<window>.dat).
#include "chart/janela/servicos_janela.h"

namespace qv {

class SimuladorDaJanela : public ServicoSimuladorJanela {
 public:
  bool Aberto() override;
  void ApagaSinalMLP(ContextoPintura& c) override;
};

}  // namespace qv
