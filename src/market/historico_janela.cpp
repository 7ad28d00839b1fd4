#include "market/historico_janela.h"

#include "chart/visao/controles_ticker.h"

namespace qv {

bool ConsultaDaJanela::TemHistorico(const std::string& simbolo, Periodo periodo) {
  return TemHistoricoLocal(banco_, simbolo, periodo);
}

}  // namespace qv
