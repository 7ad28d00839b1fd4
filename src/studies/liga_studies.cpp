#include "studies/liga_studies.h"

#include "chart/janela/graficos_do_processo.h"
#include "studies/auto_fibo.h"
#include "studies/auto_figuras_janela.h"
#include "studies/carrega_estudo.h"
#include "studies/comandos_estudos.h"
#include "studies/estudos_do_painel.h"
#include "studies/estudos_janela.h"
#include "studies/menu_estudos.h"
#include "studies/passo_compostos.h"
#include "studies/passos_estudos_auto.h"

namespace qv {

void LigaStudies(Registro& r) {
  r.Cria<ServicoEstudosJanela, EstudosDaJanela>(r);
  // What the automatic analysis makes of its pivots: its Fibonacci in a
  // layer of the drawn objects, the figures, their signals.
  r.Cria<FigurasAnaliseAuto, FigurasDaJanela>(r);
  // The automatic studies, steps of the paint road.
  LigaPassosEstudosAuto(r);
  // The oscillators, as pane studies the panes' dispatch enumerates, and
  // the dispatch, a step of the paint road.
  LigaEstudosDoPainel(r);
  // The composite signal studies and the gaps, with their step of the road.
  LigaPassoCompostos(r);
  // The study items of the menus, the keys and the toolbar.
  RegistraComandosEstudos(r);
  r.Requer<DialogoPainelAlvo>("studies");
  r.Requer<GraficosDoProcesso>("studies");
  r.Requer<RecursosEstudos>("studies");
  r.Requer<FabricaCamadaAuto>("studies");
}

}  // namespace qv
