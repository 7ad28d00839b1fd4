#pragma once
// The trade-filter simulator's window as the list search in the MLP mode
// hands over to it: a later folder registers it (extension point
// SimuladorMLP of the registry); without it the search shows its report.
#include <string>

class QWidget;

namespace qv {

struct TabelaOperMLP;
struct PacoteMLP;

// What the simulator's load reads beside the trades: the strategy window
// closes as the simulator opens, so its values come along, with chart
// window 1's side and title and the package "Abrir MLP Anterior" opened.
struct EntregaSimuladorMLP {
  const TabelaOperMLP& tabela;
  int modoDisparo = 0;         // optDisparo chosen: 0, 1 or 2
  std::string lblFator;        // "Fator: " and the symbol's factor
  std::string txtLote;         // the traded quantity as typed
  std::string DataFinal;       // the strategy's final date
  int CV = 0;                  // 0 bought, 1 sold
  std::string titulo;          // lblTit of chart window 1
  const PacoteMLP* pacote = nullptr;  // null outside the package mode
};

class SimuladorMLP {
 public:
  virtual ~SimuladorMLP() = default;
  // Shows the search's trades; closing the window shows `grafico` (chart
  // window 1) again.
  virtual void Mostra(const EntregaSimuladorMLP& entrega, QWidget* grafico) = 0;
};

}  // namespace qv
