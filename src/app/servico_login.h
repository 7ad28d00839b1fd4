#pragma once
// The service login as the launcher's windows call it: the login request of
// frmLogin's "Entrar" button, and the access check of frmConecta (its
// request and the reading of its reply). The service login implements it;
// the launcher's windows receive it when they are built (ServicosLancador).
#include <string>

namespace qv {

class frmLogin;

class ServicoLogin {
 public:
  static constexpr const char* kNomeServico = "login no serviço";
  virtual ~ServicoLogin() = default;
  // The login request, given the window (its fields and MLPlog).
  virtual void Entra(frmLogin& janela) = 0;
  // Sends the access request; the reply text, empty without one.
  virtual std::string PedeAcesso() = 0;
  // Handles a non-empty access reply, already passed through DecodificaHTML.
  virtual void TrataAcesso(const std::string& resposta) = 0;
};

}  // namespace qv
