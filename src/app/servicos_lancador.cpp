#include "app/servicos_lancador.h"

#include "app/controle_inet.h"
#include "app/escolha_operacao.h"
#include "app/estudos_comunidade.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/servico_login.h"
#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"

namespace qv {

ServicosLancador ServicosLancador::Do(const Registro& r) {
  return {r.Servico<ServicoLogin>(), r.Servico<ProgramaDoLancador>(), r.Servico<JanelasDoPrograma>(),
          r.Servico<Dialogos>(), r.Servico<GuardaEstudosComunidade>(), r.Servico<ProgramaDoBanco>(),
          {r.Servico<ProgramaDaBusca>(), r.Servico<Relogio>()}, r.Servico<EscolhaOperacao>(),
          r.Servico<ControleInet>()};
}

}  // namespace qv
