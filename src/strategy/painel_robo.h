#pragma once
// The robot status panel on the price pane: a step of the paint road before
// the bars, printed over the grid and the intraday day shading so that the
// bars drawn afterwards cover it. On every paint: the service's address and
// the chart's symbol as faint watermarks; for a robot that is on, its name,
// trigger, stops, symbol, quantity, order type, management and automation;
// for an active signal-rental link, the rental block. The robot's or the
// rental's name goes into the task-bar caption.
#include <string_view>

namespace qv {

struct ContextoPintura;

// The watermark: a display constant of the product.
inline constexpr std::string_view kMarcaDagua = "www.quorvex.com.br";

// Pane width above which the large title sizes apply.
inline constexpr double kLarguraTitulosGrandes = 11775;

void DesenhaPainelRobo(ContextoPintura& c);

}  // namespace qv
