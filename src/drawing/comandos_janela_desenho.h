#pragma once
// The Draw menu's commands on a chart window: the window's lists as stored
// now, its tool state, and the window answering the commands' questions,
// rescales, zoom and editor. The menu container's Draw menu and the chart's
// right-button pop-up (the same menu) run every drawing item through here.
#include "drawing/comandos_desenho.h"

#include <functional>

namespace qv {

class ComandosGrafico;

void ComandoNaJanela(ComandosGrafico& g, const std::function<void(JanelaDesenho&)>& comando);

}  // namespace qv
