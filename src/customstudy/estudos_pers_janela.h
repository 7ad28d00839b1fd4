#pragma once
// The custom-study runner's side of a chart window: what a load asks of it.
// The runner is not built yet; no temporary file or result exists to clear.
#include "chart/servicos_janela.h"

namespace qv {

class EstudosPersDaJanela : public ServicoEstudosPersJanela {
 public:
  void LimpaEstPers(int janela) override;
};

}  // namespace qv
