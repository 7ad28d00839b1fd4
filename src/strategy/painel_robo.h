#pragma once
// The robot status panel on the price pane: a step of the paint road before
// the bar loop, drawn over the intraday day shading. The signal robot is
// not built yet, and a chart without it draws no panel.
namespace qv {

struct ContextoPintura;

void DesenhaPainelRobo(ContextoPintura& c);

}  // namespace qv
