#pragma once
// Oscillator panes whose reading at a bar depends only on their lines at
// that bar, read as their painters hand them to the signal pass, from the
// same kernels: the Trix (bought above its signal line; parameter 1 the
// period) and the Didi oscillator (its needles; parameters 1 to 3 the
// short, middle and long averages).
#include "indicadores/osciladores_kernels.h"
#include "strategy/corridas/leituras_estudo.h"

namespace qv {

class LinhasTrix : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

class AgulhasOscDidi : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

// The pass's kind of a pane's decision.
TipoSinalBarra TipoDaDecisaoOsc(DecisaoOsc d);

}  // namespace qv
