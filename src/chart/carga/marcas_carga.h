#pragma once
// The portfolio marks of a daily load: with the preference on, the load asks
// the portfolio (a folder above the chart, handed over as the window's
// MarcasCarteiraCarga) to mark the bars of the days that opened or closed an
// operation in the symbol; otherwise, or in a program without a portfolio,
// every mark is cleared.
#include "chart/carga/serie_barras.h"

#include <string>

namespace qv {

class MarcasCarteiraCarga {
 public:
  static constexpr const char* kNomeServico = "marcas da carteira";
  virtual ~MarcasCarteiraCarga() = default;
  // Sets both marks of every bar from the operations of `ativo` (the ticker
  // text as shown); marks not due are cleared.
  virtual void Marca(SerieBarras& serie, const std::string& ativo) const = 0;
};

// Clears every mark.
void LimpaMarcas(SerieBarras& serie);

}  // namespace qv
