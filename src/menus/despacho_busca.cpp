#include "menus/despacho_busca.h"

#include "menus/despacho_menus.h"
#include "menus/indice_funcoes.h"

namespace qv {

// A search row runs exactly what choosing its menu item runs: the item's
// own handler, its forwarding to chart window 1, or the plain message of a
// feature not available yet.
void ExecutaIdBusca(int /*janela*/, long id) {
  const auto comando = ComandoDoIdBusca(id);
  if (!comando) return;
  ClicaMenu(comando->item, comando->indice < 0 ? kSemIndice : comando->indice);
}

}  // namespace qv
