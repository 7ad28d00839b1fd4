#pragma once
// The least services of the subsystems above the chart windows whose
// folders do not exist yet (the portfolio): each
// does what a chart window does without that subsystem, which is nothing. The
// chart's Liga function registers them; each moves to its own folder, grown in
// place, when its subsystem is built.
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/janela/servicos_janela.h"

namespace qv {

class CarteiraPendente : public ServicoCarteiraJanela {
 public:
  void CarregaCART(int janela) override;
};

}  // namespace qv
