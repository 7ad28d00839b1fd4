#pragma once
// What a strategy slot's study hands to the signal pass at each bar, for
// one set of its parameters, computed over a whole series with no window.
// A run computes each slot's readings once per symbol and distinct
// parameter set and replays them into the pass of every job that uses them.
#include <array>
#include <cstdint>
#include <vector>

#include "chart/carga/serie_barras.h"
#include "chart/pintura/sinais_estrategia.h"

namespace qv {

// One bar's reading: `marca` false when the study hands nothing at that bar
// (no value yet); preco is the study's price (0 = the bar's close).
struct LeituraBarra {
  bool marca = false;
  TipoSinalBarra tipo = TipoSinalBarra::Zera;
  double preco = 0;
};

class FonteLeituras {
 public:
  virtual ~FonteLeituras() = default;
  // Readings for bars 0..n of the series (entry 0 never marks). The same
  // parameters over the same series give the same readings.
  virtual void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                        std::vector<LeituraBarra>& saida) const = 0;
};

// Two simple moving averages of the close, periods parameters 1 and 2:
// bought while average 1 is above average 2, sold while below, flat when
// they are equal; nothing handed before both have a value. Periods below 1
// hand nothing at all.
class CruzamentoMedias : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;
};

}  // namespace qv
