#pragma once
// The robot status panel on the price pane: a step of the paint road before
// the bars, printed over the grid and the intraday day shading so that the
// bars drawn afterwards cover it. On every paint: the service's address and
// the chart's symbol as faint watermarks; for a robot that is on, its name,
// trigger, stops, symbol, quantity, order type, management and automation;
// for an active signal-rental link, the rental block. The robot's or the
// rental's name goes into the task-bar caption.
#include "platform/canvas.h"

#include <string_view>
#include <vector>

namespace qv {

struct ContextoPintura;

// The watermark: a display constant of the product.
inline constexpr std::string_view kMarcaDagua = "www.quorvex.com.br";

// Pane width above which the large title sizes apply.
inline constexpr double kLarguraTitulosGrandes = 11775;

// The face and the point sizes of the panel's titles (the watermark line,
// then the symbol), in a wide pane and in a narrower one; both bold.
inline constexpr std::string_view kFonteTitulosRobo = "Arial";
struct TamanhosTitulosRobo {
  double marcaDagua;
  double simbolo;
};
inline constexpr TamanhosTitulosRobo kTitulosRoboLargos{36, 48};
inline constexpr TamanhosTitulosRobo kTitulosRoboEstreitos{18, 24};

struct EstadoAluguel;

// `aluguel`: the rental link whose state the panel shows.
void DesenhaPainelRobo(ContextoPintura& c, const EstadoAluguel& aluguel);

// The fonts every paint of the panel prints in (the titles at both widths
// and the plain lines after them), for a warm-up ahead of a first paint.
std::vector<Fonte> FontesPainelRobo();

}  // namespace qv
