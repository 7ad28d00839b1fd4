#include "app/liga_app.h"

#include "app/entrada.h"
#include "app/janelas_grafico.h"
#include "app/login_pendente.h"
#include "app/partidas.h"
#include "app/servico_login.h"
#include "platform/dialogos.h"

namespace qv {

void LigaApp(Registro& r) {
  r.Cria<AmbienteEntrada, AmbienteEntradaDoProcesso>(r);
  r.Cria<ProgramaDoLancador, ProgramaDoLancador>(r.Servico<Dialogos>());
  // The service login waits for its subsystem.
  r.Cria<ServicoLogin, LoginPendente>(r.Servico<Dialogos>());
  r.Requer<ServicoLogin>("app");
  r.Requer<ProgramaDoLancador>("app");
  r.Requer<JanelasDoPrograma>("app");
}

}  // namespace qv
