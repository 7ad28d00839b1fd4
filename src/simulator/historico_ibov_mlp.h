#pragma once
// The simulator load's index history from the quote host, as the window
// asks for it (the page's reply text); an off-line session asks nothing.
#include "simulator/frm_mlp.h"

namespace qv {

class Registro;

class HistoricoIBOVDoServico : public HistoricoIBOVMLP {
 public:
  explicit HistoricoIBOVDoServico(const Registro& r) : r_(r) {}
  std::string Resposta(const std::string& caminho) override;

 private:
  const Registro& r_;
};

}  // namespace qv
