#pragma once
// The drawn objects' side of a chart window: what a load asks of them.
// Drawing tools and their objects are not built yet; a load has nothing of
// theirs to clear.
#include "chart/servicos_janela.h"

namespace qv {

class DesenhosDaJanela : public ServicoDesenhosJanela {
 public:
  void ApagaObjetos(int janela) override;
};

}  // namespace qv
