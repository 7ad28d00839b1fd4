#include "app/login_pendente.h"

#include "platform/dialogos.h"

namespace qv {

void LoginPendente::Entra(frmLogin&) {
  DialogosAtuais().Mensagem("O acesso on-line ao serviço ainda não está disponível nesta versão. Use a entrada off-line.",
                            "Login", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
