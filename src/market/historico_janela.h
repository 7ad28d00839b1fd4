#pragma once
// Whether a symbol typed in a chart window has history to open. The
// consult window that asks the service is not built yet: the answer is the
// symbol's own database.
#include "chart/janela/servicos_janela.h"

namespace qv {

class ConsultaDaJanela : public ServicoConsultaJanela {
 public:
  // `banco`: where the symbol's database is obtained and a full disk told.
  explicit ConsultaDaJanela(ProgramaDoBanco& banco) : banco_(banco) {}
  bool TemHistorico(const std::string& simbolo, Periodo periodo) override;

 private:
  ProgramaDoBanco& banco_;
};

}  // namespace qv
