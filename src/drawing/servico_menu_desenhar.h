#pragma once
// The chart's right-button pop-up over the price pane: the menu container's
// Draw menu ("&Desenhar"), whose buy and sell items are set for the pressed
// price first (price and quantity as data, never read back from a caption).
// Its drawing items are the Draw menu's own, so a tool, an option or a
// delete runs the one command whichever way the user reached it. The menu
// container implements it.
#include "drawing/ponteiro_preco.h"

namespace qv {

class ServicoMenuDesenhar {
 public:
  static constexpr const char* kNomeServico = "menu Desenhar do gráfico";
  virtual ~ServicoMenuDesenhar() = default;
  // Opens the menu at the pointer; called after the mouse event returned.
  virtual void MostraMenuDesenhar(const MenuOrdem& m) = 0;
};

}  // namespace qv
