#pragma once
// The window's autosave in the settings store (`TempLayout\<n>`), as far as
// the chart window's start-up and unload use it: the symbol keys of the
// layout text.
#include <optional>
#include <string>

#include "chart/servico_layout.h"
#include "layout/texto_layout.h"

namespace qv {

// The symbol keys of a window's layout, and back.
ItensLayout ItensDaJanela(const CamposLayoutJanela& campos);
CamposLayoutJanela CamposDaJanela(const LayoutLido& layout);

// The temporary-layout save and read the chart windows call.
class LayoutTemporario : public ServicoLayout {
 public:
  bool SalvaTemp(int n, const CamposLayoutJanela& campos) override;
  std::optional<CamposLayoutJanela> LeTemp(int n) override;
};

}  // namespace qv
