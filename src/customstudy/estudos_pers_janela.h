#pragma once
// The custom-study runner's side of a chart window: what a load asks of it.
// The runner is not built yet; no temporary file or result exists to clear,
// and a pane that names a custom study stays empty.
#include "chart/servicos_janela.h"

namespace qv {

class EstudosPersDaJanela : public ServicoEstudosPersJanela {
 public:
  void LimpaEstPers(int janela) override;
  void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) override;
};

}  // namespace qv
