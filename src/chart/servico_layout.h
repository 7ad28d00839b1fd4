#pragma once
// The layout service the chart window uses for its temporary layout (the
// autosave `TempLayout\<n>`): implemented by the layout folder above this
// one and handed to the chart windows by the program's composition root.
#include <optional>
#include <string>

namespace qv {

// What a chart window's layout carries, as far as the service reads it.
struct CamposLayoutJanela {
  std::string ticker;  // txtTicker.Tag
  std::string dias;    // txtDias text
  bool operator==(const CamposLayoutJanela&) const = default;
};

class ServicoLayout {
 public:
  virtual ~ServicoLayout() = default;
  // mnuAbrirSalvar_Click(2): the window's layout into `TempLayout\<n>`.
  virtual bool SalvaTemp(int n, const CamposLayoutJanela& campos) = 0;
  // Abrir("@@@"): the window's temporary layout; nothing when there is none
  // or it cannot be read.
  virtual std::optional<CamposLayoutJanela> LeTemp(int n) = 0;
};

}  // namespace qv
