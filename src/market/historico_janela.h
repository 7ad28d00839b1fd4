#pragma once
// Whether a symbol typed in a chart window has history to open. The
// consult window that asks the service is not built yet: the answer is the
// symbol's own database.
#include "chart/janela/servicos_janela.h"

namespace qv {

class ConsultaDaJanela : public ServicoConsultaJanela {
 public:
  // `relogio`: what a database moved aside while obtained is stamped with.
  explicit ConsultaDaJanela(const Relogio& relogio) : relogio_(relogio) {}
  bool TemHistorico(const std::string& simbolo, Periodo periodo) override;

 private:
  const Relogio& relogio_;
};

}  // namespace qv
