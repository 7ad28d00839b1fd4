#include "feeds/ligacoes_ao_vivo.h"

#include "feeds/monta_barras_intra.h"
#include "feeds/timer_qm.h"

namespace qv {

bool ConstrutorBarrasIntra::MontaBarrasIntra(std::string_view simbolo, std::string_view intervalo,
                                             std::string_view resposta, std::string& barras) {
  return qv::MontaBarrasIntra(simbolo, intervalo, resposta, barras);
}

void LigacoesAoVivo::DesenhaUltimoPreco(ContextoPintura&) {}

TiqueQM LigacoesAoVivo::TiqueTimerQM(const EntradaTiqueQM& e) { return DecideTiqueQM(e); }

}  // namespace qv
