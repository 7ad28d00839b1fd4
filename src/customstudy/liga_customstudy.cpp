#include "customstudy/liga_customstudy.h"

#include "chart/janela/graficos_do_processo.h"
#include "customstudy/comandos_menu_est_pers.h"
#include "customstudy/editor/estudos_comunidade_guardados.h"
#include "customstudy/estudos_pers_janela.h"
#include "data/busca_solvane.h"
#include "customstudy/runner/etapas_programa.h"
#include "layout/servico_menus_est_pers.h"
#include "data/pega_url.h"
#include "platform/relogio.h"

namespace qv {

void LigaCustomstudy(Registro& r) {
  // The custom-study runner and the program's stages of a run.
  EtapasPrograma& etapas = r.Guarda<EtapasPrograma>();
  auto& estudos = r.Guarda<EstudosPersDaJanela>(r.Servico<Relogio>(), r, r.Servico<GraficoConsultado>(),
                                                 r.Servico<Solvane>(), &etapas, r.Servico<Dialogos>());
  // The panes run their custom studies through it, and each chart window
  // tells it of its loads and its close.
  LigaEstudosPersDoPainel(r, estudos);
  r.CriaExtensao<ParteJanela, ParteEstudosPers>(kParteEstudosPers, 0, estudos);
  // The study items of the custom-study menus.
  RegistraComandosEstPers(r);
  r.Requer<ServicoMenusEstPers>("customstudy");
  r.Requer<GraficosDoProcesso>("customstudy");
  r.Requer<ProgramaDaBusca>("customstudy");
  // The access stores the community's studies through it.
  r.Cria<GuardaEstudosComunidade, EstudosComunidadeNoDisco>();
}

}  // namespace qv
