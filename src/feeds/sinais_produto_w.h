#pragma once
// The signal feed of the process's window `w` as the signal product's study
// reads it.
#include "studies/fonte_sinais_produto.h"

namespace qv {

class SinaisProdutoDoW : public FonteSinaisProduto {
 public:
  SinaisProduto Le() const override;
  void LigaTabela() override;
  void AcertaFluxoAntigo() override;
};

}  // namespace qv
