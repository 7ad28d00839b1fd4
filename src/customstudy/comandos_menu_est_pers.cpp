/*
 * Registers one command per category sub-menu; when run, it looks up the clicked item's caption
 * and mark and passes them to chart window 1, if there is one.
 */
#include "customstudy/comandos_menu_est_pers.h"

#include "chart/janela/graficos_do_processo.h"
#include "platform/comando_registrado.h"
#include "platform/itens_menu.h"

#include <string>

namespace qv {

void RegistraComandosEstPers(Registro& r) {
  for (int k = 3; k <= 9; ++k) {
    std::string nome = "mnuEstPers" + std::to_string(k);
    // `nome` is copied because it ends with each pass; `r` is held by reference and must outlive
    // the commands.
    RegistraComando(r, nome, [&r, nome](int Index) {
      const ItensMenu& itens = r.Servico<ItensMenu>();
      // An item the rebuild emptied, or none at all, runs nothing.
      const std::string legenda = itens.Legenda(nome, Index);
      if (legenda.empty()) return;
      if (auto* j = r.Servico<GraficosDoProcesso>().Janela(1)) j->EstPers_Click(legenda, itens.Marcado(nome, Index));
    });
  }
}

}  // namespace qv
