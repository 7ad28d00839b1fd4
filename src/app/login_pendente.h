#pragma once
// The service login until it is built: "Entrar" tells the user that the
// on-line access cannot be opened, and the access check gets no reply, so
// frmConecta takes its own no-reply road (back to the launcher and its
// self-test). The off-line start is untouched.
#include "app/servico_login.h"
#include "platform/dialogos.h"

namespace qv {

class LoginPendente : public ServicoLogin {
 public:
  explicit LoginPendente(Dialogos& dialogos) : dialogos_(dialogos) {}
  void Entra(frmLogin& janela) override;
  std::string PedeAcesso() override { return {}; }
  void TrataAcesso(const std::string&) override {}

 private:
  Dialogos& dialogos_;
};

}  // namespace qv
