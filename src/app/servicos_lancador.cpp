#include "app/servicos_lancador.h"

#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/servico_login.h"
#include "platform/dialogos.h"

namespace qv {

ServicosLancador ServicosLancador::Do(const Registro& r) {
  return {r.Servico<ServicoLogin>(), r.Servico<ProgramaDoLancador>(), r.Servico<JanelasDoPrograma>(),
          r.Servico<Dialogos>()};
}

}  // namespace qv
