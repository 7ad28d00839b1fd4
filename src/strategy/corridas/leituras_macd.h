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
  // Its readings carry no price: one byte a bar.
  bool LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        std::vector<uint8_t>& saida, SeriesPartilhadas& partilhadas) const override;
};

// The MACD histogram's own strategy (its divergences with the price) as the
// pane runs it, bar by bar against the pass, since its entries and exits
// depend on the position and the stop exits the pass made of the earlier
// ones; with the lines shown beside it ("MACD+Histo.") the lines hand a flat
// reading at every bar before it. Parameters as the lines'; `atenue` the
// strategy's histogram attenuator (-10 to 10, below -10 off).
class DivergenciaHistograma : public FonteLeituras {
 public:
  DivergenciaHistograma(bool comLinhas, double atenue) : comLinhas_(comLinhas), atenue_(atenue) {}
  bool ReageAoPasse() const override { return true; }
  // Nothing handed ahead: the study walks the bars itself.
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
  void Percorre(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                PasseDoEstudo& passe) const override;
  double Atenue() const { return atenue_; }

 private:
  bool comLinhas_;
  double atenue_;
};

}  // namespace qv
