#pragma once
// The paint steps that folders above the chart add to the paint road: the
// list search's early end, the simulator's trade list cleared, the chart's
// open orders, the robot status panel, the automatic studies, the live
// last-price marker, the auxiliary panes' study dispatch, the composite
// studies, the newest-bar signal actions, the portfolio marks, the drawn
// objects, the robot's order marks.
// Each step belongs to a window part of its folder (chart/janela/
// parte_janela.h); the chart window hands the parts' steps to its paint
// (JanelaPintura::passos) in road order, and the bar painter runs, at each
// moment of the road, the steps of that moment. A subsystem not built yet
// registers nothing, and the paint goes on without its step.
#include <functional>
#include <vector>

namespace qv {

struct ContextoPintura;

// Where on the road a step runs.
enum class MomentoPintura {
  // The paint's start, before its state is cleared: a step may end the paint
  // there (ContextoPintura::encerrada) and the road stops before anything.
  Inicio,
  AntesTitulo,  // the paint's state just cleared, before the window title and the early ends
  AntesBarras,  // the intraday day shading drawn, before the bar loop
  CadaBarra,    // inside the bar loop, each painted bar after its bar and pivot levels (ExecutaBarra)
  // The newest bar of a live chart, once its bar is drawn: the live
  // last-price marker, in place of the plain last-price box.
  UltimoPrecoVivo,
  AposVolume,   // after the volume histogram, before the chart's own price-pane studies (SAR, HiLo, averages)
  AposEstudos,  // after the price-pane studies
  Fechamento,   // closing steps (the drawn objects first), before the legends
};

class PassoPintura {
 public:
  virtual ~PassoPintura() = default;
  virtual MomentoPintura Momento() const = 0;
  // Among the steps of its moment, lower runs first; a step that reads what
  // another leaves takes a higher number than that one's (the owner says so
  // beside its step, no list of them is kept).
  virtual int Ordem() const = 0;
  // Runs under the step's own conditions; what it throws leaves the step,
  // never the paint.
  virtual void Executa(ContextoPintura& c) const { (void)c; }
  // A CadaBarra step, for painted bar i; antesDeDesenhar is called just
  // before the step touches the canvas (the bars' boxes waiting in a batch
  // are drawn first).
  virtual void ExecutaBarra(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar) const {
    (void)c, (void)i, (void)antesDeDesenhar;
  }
};

// The steps a paint runs, in road order.
using PassosPintura = std::vector<const PassoPintura*>;

// The steps by moment and, within one moment, by their order; steps of the
// same place keep the order given.
PassosPintura PassosNaOrdem(PassosPintura passos);

}  // namespace qv
