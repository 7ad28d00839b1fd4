#pragma once
// The closing screen window 1's exit shows while the other chart windows
// save their temporary layouts. A folder above the chart adds it to the
// registry as extension kTelaFechamento; without one the exit shows a
// plain label.
#include <string>

class QWidget;

namespace qv {

inline constexpr const char* kTelaFechamento = "frmFZQ";

class TelaFechamento {
 public:
  virtual ~TelaFechamento() = default;
  // Shown over `dono` with a progress of `total` windows.
  virtual void Abre(QWidget* dono, int total) = 0;
  // `pronto` windows answered; `desc` the latest answer ("Gráfico 3
  // pronto."), empty to keep the one shown.
  virtual void Atualiza(const std::string& desc, int pronto) = 0;
  virtual void Fecha() = 0;
};

}  // namespace qv
