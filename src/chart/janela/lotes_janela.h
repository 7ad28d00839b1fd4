#pragma once
// The standard order quantity of a symbol for a chart window's click
// orders (the price pane's order pop-up shows it after " (Lote: "): an
// extension point the strategy folder fills, since the quantity comes from
// the window's robot settings or the service's page.
#include <string>

namespace qv {

inline constexpr const char* kLotesJanela = "lotes";

class LotesDaJanela {
 public:
  virtual ~LotesDaJanela() = default;
  // 0 when the window has none and the service gives none.
  virtual double LoteAtivo(int janela, const std::string& simbolo) const = 0;
};

}  // namespace qv
