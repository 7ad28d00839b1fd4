#include "feeds/ligacoes_ao_vivo.h"

#include "feeds/faz_qm.h"
#include "feeds/janela_w.h"
#include "feeds/via_intraday_w.h"
#include "feeds/timer_qm.h"
#include "feeds/ultimo_preco.h"

namespace qv {

ViaIntraday& LigacoesAoVivo::Intraday() { return w().Intraday(); }

void LigacoesAoVivo::FazQM(JanelaAoVivo& j, const std::string& registro, bool intraday) {
  qv::FazQM(j, registro, intraday);
}

void LigacoesAoVivo::DesenhaUltimoPreco(ContextoPintura& c) { qv::DesenhaUltimoPreco(c); }

TiqueQM LigacoesAoVivo::TiqueTimerQM(const EntradaTiqueQM& e) { return DecideTiqueQM(e); }

}  // namespace qv
