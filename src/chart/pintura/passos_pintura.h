#pragma once
// The paint steps that folders above the chart add to the paint road: the
// chart's open orders, the robot status panel, the auxiliary panes' study
// dispatch, the composite studies, the newest-bar signal actions, the robot's
// order marks.
// Each such folder registers its steps with the program's registry under an
// id; the chart window hands the registered steps to its paint
// (JanelaPintura::passos) and the bar painter runs, at each moment of the
// road, the steps of that moment by their order. A subsystem not built yet
// registers nothing, and the paint goes on without its step.
#include <vector>

namespace qv {

struct ContextoPintura;

// Where on the road a step runs.
enum class MomentoPintura {
  AntesTitulo,  // the paint's state just cleared, before the window title and the early ends
  AntesBarras,  // the intraday day shading drawn, before the automatic studies and the bar loop
  AposEstudos,  // after the price-pane studies
  Fechamento,   // closing steps: after the drawn objects, before the legends
};

// The order of the steps of the folders above, as the paint road runs them.
inline constexpr int kOrdemOrdensGrafico = 10;      // the chart's open orders of the order book
inline constexpr int kOrdemPainelRobo = 20;         // the robot status panel
inline constexpr int kOrdemPaineisAuxiliares = 50;  // the auxiliary panes' studies
inline constexpr int kOrdemEstudosCompostos = 100;  // composite signal studies, then the new-bar alarm rule
inline constexpr int kOrdemExecucaoSinais = 200;    // acts on the composites' new-bar alarm answer
inline constexpr int kOrdemOrdensRobo = 300;        // the robot's order marks on the visible bars

class PassoPintura {
 public:
  virtual ~PassoPintura() = default;
  virtual MomentoPintura Momento() const = 0;
  // Runs under the step's own conditions; what it throws leaves the step,
  // never the paint.
  virtual void Executa(ContextoPintura& c) const = 0;
};

// The steps a paint runs, in their order (Registro::Extensoes<PassoPintura>()).
using PassosPintura = std::vector<PassoPintura*>;

}  // namespace qv
