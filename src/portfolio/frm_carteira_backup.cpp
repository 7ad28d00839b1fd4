// The local backup the window offers when it closes is the configuration
// tab's backup command.
#include "portfolio/abas_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/pagina_configuracao.h"

namespace qv {

void frmCarteira::cmdBUP_Click() {
  if (abas_) abas_->Configuracao().cmdBUP_Click();
}

}  // namespace qv
