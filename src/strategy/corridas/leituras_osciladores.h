#pragma once
// Oscillator panes read as their painters hand them to the signal pass, from
// the same kernels: the Trix (bought above its signal line; parameter 1 the
// period), the Didi oscillator (its needles; parameters 1 to 3 the short,
// middle and long averages), and the RSI, CCI and stochastic (the crossings of their
// levels; parameter 1 the period, 2 the over-bought level, 3 the over-sold
// one, as the panes keep them).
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

class NiveisIFR : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

class NiveisCCI : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

// The stochastic pane: slow (its %K against the levels) or fast (the fast
// line's own reading); parameters as the RSI's.
class NiveisEstocastico : public FonteLeituras {
 public:
  explicit NiveisEstocastico(bool lento) : lento_(lento) {}
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;

 private:
  bool lento_;
};

// The DMI pane in the signal mode the chart's setting chose (made for each
// run with it): parameter 1 the period, 2 the ADX cut-off of the cut-off
// mode.
class LinhasDMI : public FonteLeituras {
 public:
  explicit LinhasDMI(ModoDMI modo) : modo_(modo) {}
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;

 private:
  ModoDMI modo_;
};

// The pass's kind of a pane's decision. Inline: a run converts every bar of
// every set.
inline TipoSinalBarra TipoDaDecisaoOsc(DecisaoOsc d) {
  switch (d) {
    case DecisaoOsc::Compra: return TipoSinalBarra::Compra;
    case DecisaoOsc::Venda: return TipoSinalBarra::Venda;
    default: return TipoSinalBarra::Zera;
  }
}

}  // namespace qv
