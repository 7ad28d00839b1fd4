#pragma once
// The signal feed of the process's window `w` as the signal product's study
// reads it.
#include "studies/fonte_sinais_produto.h"

namespace qv {

class SinaisVXW;

class SinaisProdutoDoW : public FonteSinaisProduto {
 public:
  // The feed of the process's window `w`, or the one given.
  explicit SinaisProdutoDoW(SinaisVXW* feed = nullptr) : feed_(feed) {}
  SinaisProduto Le() const override;
  void LigaTabela() override;
  void AcertaFluxoAntigo() override;

 private:
  SinaisVXW& Feed() const;
  SinaisVXW* feed_;
};

}  // namespace qv
