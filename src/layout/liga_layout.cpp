/*
 * Registers LayoutTemporario as the ServicoLayout, fetching its Dialogos from the registry at that
 * moment, whereas the four services named after it are only declared as required.
 */
#include "layout/liga_layout.h"

#include "chart/carga/atualiza_cotacao.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/janela/servico_layout.h"
#include "layout/aluguel_layout.h"
#include "layout/layout_temporario.h"
#include "layout/servico_menus_est_pers.h"

namespace qv {

void LigaLayout(Registro& r) {
  r.Cria<ServicoLayout, LayoutTemporario>(r, r.Servico<Dialogos>());
  r.Requer<AvisoAbrindo>("layout");
  r.Requer<ServicoMenusEstPers>("layout");
  r.Requer<AluguelDoLayout>("layout");
  r.Requer<TokenIntraday>("layout");
}

}  // namespace qv
