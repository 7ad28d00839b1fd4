#pragma once
// The target-pane dialog (frmBotao1): which auxiliary pane a study goes
// to. It offers the panes the layout shows and the next hidden one as
// "Novo Gráfico Auxiliar"; with no pane shown it answers "0" unseen. It
// closes only through one of its buttons.
#include "studies/carrega_estudo.h"

#include <string_view>

namespace qv {

class GraficosDoProcesso;

// The question above the buttons.
inline constexpr std::string_view kPerguntaPainel = "Em qual gráfico auxiliar deseja abrir o estudo?";

// Over chart window 1 of `graficos` while it is shown.
class PainelAlvoQt : public DialogoPainelAlvo {
 public:
  explicit PainelAlvoQt(const GraficosDoProcesso& graficos) : graficos_(graficos) {}
  std::string Botao(const std::string& titulo, int layout) override;

 private:
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv
