#pragma once
// The simulator load's index history: the quote host's page as the window
// asks for it, or, when the host gives no history (off line, no reply, an
// error page), the same text made from the index's daily closes in the
// main database, from the first trade's month on.
#include <string>

#include "simulator/frm_mlp.h"

namespace qv {

class ProgramaDoBanco;
class Registro;

class HistoricoIBOVDoServico : public HistoricoIBOVMLP {
 public:
  explicit HistoricoIBOVDoServico(const Registro& r) : r_(r) {}
  std::string Resposta(const std::string& caminho) override;

 private:
  const Registro& r_;
};

// The history text from IBOV's daily rows of the main database on and after
// `desde` (yyyymmdd); empty when the database gives none.
std::string HistoricoIBOVDoBanco(ProgramaDoBanco& banco, const std::string& desde);

}  // namespace qv
