#include "app/liga_app.h"

#include "app/entrada.h"
#include "app/janelas_grafico.h"
#include "app/login_pendente.h"
#include "app/servico_login.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/relogio.h"

namespace qv {

void LigaApp(Registro& r) {
  r.Cria<AmbienteEntrada, AmbienteEntradaDoProcesso>(r.Servico<Relogio>(), r);
  r.Requer<ProgramaDoBanco>("app");
  r.Requer<ProgramaDaBusca>("app");
  // The service login waits for its subsystem.
  r.Cria<ServicoLogin, LoginPendente>();
  r.Requer<ServicoLogin>("app");
  r.Requer<JanelasDoPrograma>("app");
}

}  // namespace qv
