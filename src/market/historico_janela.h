#pragma once
// Whether a symbol typed in a chart window has history to open. The
// consult window that asks the service is not built yet: the answer is the
// symbol's own database, and off-line also whether it is behind the main
// database.
#include "chart/janela/servicos_historico.h"

#include <string>

namespace qv {

class ProgramaDoBanco;

// True when the main database holds a daily row of `simbolo` newer than
// the newest of the symbol's own database (IBOV has none: never).
bool HistoricoAtrasado(ProgramaDoBanco& banco, const std::string& simbolo);

class ConsultaDaJanela : public ServicoConsultaJanela {
 public:
  // `banco`: where the symbol's database is obtained and a full disk told.
  explicit ConsultaDaJanela(ProgramaDoBanco& banco) : banco_(banco) {}
  bool TemHistorico(const std::string& simbolo, Periodo periodo) override;

 private:
  ProgramaDoBanco& banco_;
};

}  // namespace qv
