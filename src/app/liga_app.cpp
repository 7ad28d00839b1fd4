#include "app/liga_app.h"

#include "app/entrada.h"
#include "app/escolha_operacao.h"
#include "app/estudos_comunidade.h"
#include "app/janelas_grafico.h"
#include "app/acesso_servico.h"
#include "app/controle_inet.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "app/servico_login.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"

namespace qv {

void LigaApp(Registro& r) {
  r.Cria<AmbienteEntrada, AmbienteEntradaDoProcesso>(r.Servico<Relogio>(), r);
  // The chart windows' transfer control, which the launcher's program
  // fetches share as they shared that window's.
  ControleInet& inet = r.Cria<ControleInet, ControleInet>();
  // The program's end after the update mover started, as the launcher's
  // update hands it over.
  ProgramaDosAuxiliares& auxiliares = r.Cria<ProgramaDosAuxiliares, AuxiliaresDoProcesso>();
  r.Cria<ProgramaDoLancador, ProgramaDoLancador>(r.Servico<Dialogos>(), inet, auxiliares);
  r.Cria<ServicoLogin, AcessoDoServico>(r.Servico<Dialogos>(), r.Servico<Relogio>(), r);
  r.Requer<ProgramaDoBanco>("app");
  r.Requer<ProgramaDaBusca>("app");
  r.Requer<ServicoLogin>("app");
  r.Requer<ProgramaDoLancador>("app");
  r.Requer<GuardaEstudosComunidade>("app");
  r.Requer<JanelasDoPrograma>("app");
  r.Requer<EscolhaOperacao>("app");
}

}  // namespace qv
