#include "feeds/ligacoes_ao_vivo.h"

#include "feeds/janela_w.h"
#include "feeds/via_intraday_w.h"
#include "feeds/timer_qm.h"

namespace qv {

ViaIntraday& LigacoesAoVivo::Intraday() { return w().Intraday(); }

void LigacoesAoVivo::DesenhaUltimoPreco(ContextoPintura&) {}

TiqueQM LigacoesAoVivo::TiqueTimerQM(const EntradaTiqueQM& e) { return DecideTiqueQM(e); }

}  // namespace qv
