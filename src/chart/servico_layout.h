#pragma once
// The layout service the chart window uses for its temporary layout (the
// autosave `TempLayout\<n>`): the layout folder above this one plugs it in
// when the program starts; unset, nothing is saved or opened.
#include <functional>
#include <optional>
#include <string>

namespace qv {

// What a chart window's layout carries, as far as the service reads it.
struct CamposLayoutJanela {
  std::string ticker;  // txtTicker.Tag
  std::string dias;    // txtDias text
  bool operator==(const CamposLayoutJanela&) const = default;
};

struct ServicoLayout {
  // mnuAbrirSalvar_Click(2): the window's layout into `TempLayout\<n>`.
  std::function<bool(int n, const CamposLayoutJanela& campos)> salvaTemp;
  // Abrir("@@@"): the window's temporary layout; nothing when there is none
  // or it cannot be read.
  std::function<std::optional<CamposLayoutJanela>(int n)> leTemp;
};
ServicoLayout& ServicoDeLayout();

}  // namespace qv
