#pragma once
// The option calculator as the Portfolio menu opens it: over chart window
// 1, with that window's clock, databases, boxes and fetches.
#include "menus/janela_black_scholes.h"

namespace qv {

class CalculadoraDaJanela : public JanelaBlackScholesMenus {
 public:
  void Abre() override;
};

}  // namespace qv
