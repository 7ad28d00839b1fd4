#include "menus/despacho_busca.h"

#include "menus/frm_menus.h"
#include "menus/indice_funcoes.h"
#include "platform/dialogos.h"

#include <QAction>

namespace qv {

void ExecutaIdBusca(int /*janela*/, long id) {
  const auto comando = ComandoDoIdBusca(id);
  if (!comando) return;
  frmMenus& m = Menus();
  QAction* acao = nullptr;
  if (comando->item == "mnuOsc" && comando->indice >= 0 && comando->indice < static_cast<int>(m.mnuOsc.size()))
    acao = m.mnuOsc[static_cast<size_t>(comando->indice)];
  else if (comando->item == "mnuMACD")
    acao = m.mnuMACD;
  else if (comando->item == "mnuHisto")
    acao = m.mnuHisto;
  else if (comando->item == "mnuDMI")
    acao = m.mnuDMI;
  else if (comando->item == "mnuTrix")
    acao = m.mnuTrix;
  if (acao)
    acao->trigger();
  else
    DialogosAtuais().Mensagem("Recurso ainda não disponível.", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
