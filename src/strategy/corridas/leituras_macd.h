#pragma once
// The MACD pane's lines as a run reads them: the reading the pane hands the
// signal pass at every bar from its first, bought while the MACD line lies
// above its signal line, sold while below, flat when they meet (a rounding
// residue of the pane's height apart). Parameters 1 to 3: the fast, slow
// and signal periods.
#include "strategy/corridas/leituras_estudo.h"

namespace qv {

class LinhasMACD : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

}  // namespace qv
