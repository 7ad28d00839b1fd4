#pragma once
// Price-pane studies read as their painters hand them to the signal pass,
// from the same kernels, over the whole series: the parabolic SAR (bought
// at every walked bar of a rising walk, sold of a falling one, at the last
// reversal level; parameters 1 and 2 the step and maximum of the factor in
// hundredths, 3 the smoothing) and the HiLo Activator (its buys and sells
// at the price each sets; parameter 1 the period, 2 the breakout mode).
#include "strategy/corridas/leituras_estudo.h"

namespace qv {

class PontosSar : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

// The HiLo's signals depend on the side the strategy trades (0 bought, 1
// sold), so a run makes the source of its side.
class AtivadorHiLo : public FonteLeituras {
 public:
  explicit AtivadorHiLo(int CV) : CV_(CV) {}
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;

 private:
  int CV_;
};

// The automatic tops and bottoms: a buy at the bar that confirms a bottom,
// a sell at one that confirms a top, the side in force at the other bars;
// parameter 1 the bars each side of an extreme.
class PivosTopoFundo : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

// The Didi needles of the price pane: the three averages of the close the
// chart's Didi menu draws (simple, or exponential without their seed bar;
// parameters 1 to 3 their periods), a buy at a confirmed buy needle, a sell
// at a sell needle; between needles the side the slot's position is on
// while the strategy has that one slot on that side, else flat. It reads
// the position the pass made, so it walks the bars against the pass.
class AgulhadasDidiPreco : public FonteLeituras {
 public:
  explicit AgulhadasDidiPreco(bool exponencial) : exponencial_(exponencial) {}
  bool ReageAoPasse() const override { return true; }
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
  void Percorre(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                PasseDoEstudo& passe) const override;

 private:
  bool exponencial_;
};

}  // namespace qv
