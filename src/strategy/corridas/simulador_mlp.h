#pragma once
// The trade-filter simulator's window as the list search in the MLP mode
// hands over to it: a later folder registers it (extension point
// SimuladorMLP of the registry); without it the search shows its report.
class QWidget;

namespace qv {

struct TabelaOperMLP;

class SimuladorMLP {
 public:
  virtual ~SimuladorMLP() = default;
  // Shows the search's trades; closing the window shows `grafico` (chart
  // window 1) again.
  virtual void Mostra(const TabelaOperMLP& tabela, QWidget* grafico) = 0;
};

}  // namespace qv
