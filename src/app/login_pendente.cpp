/*
 * Answers a login attempt with a message box only; the login window passed in is not used.
 */
#include "app/login_pendente.h"

#include "platform/aplicacao.h"
#include "platform/dialogos.h"

namespace qv {

void LoginPendente::Entra(frmLogin&) {
  dialogos_.Mensagem("O acesso on-line ao serviço ainda não está disponível nesta versão. Use a entrada off-line.",
                     kAplicacao, BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
