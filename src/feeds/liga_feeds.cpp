#include "feeds/liga_feeds.h"

#include "feeds/ligacoes_ao_vivo.h"
#include "platform/registro.h"

namespace qv {

void LigaFeeds(Registro& r) { r.Cria<ServicoLigacoesJanela, LigacoesAoVivo>(); }

}  // namespace qv
