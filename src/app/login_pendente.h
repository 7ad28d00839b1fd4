#pragma once
// The access check until it is built: it gets no reply, so frmConecta takes
// its own no-reply road (back to the launcher and its self-test).
#include "app/servico_login.h"

namespace qv {

class LoginPendente : public ServicoLogin {
 public:
  std::string PedeAcesso() override { return {}; }
  void TrataAcesso(const std::string&) override {}
};

}  // namespace qv
