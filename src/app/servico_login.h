#pragma once
// The access check of frmConecta as the launcher's windows call it: its
// request and the reading of its reply. The service login implements it;
// the launcher's windows receive it when they are built (ServicosLancador).
#include <string>

namespace qv {

class ServicoLogin {
 public:
  static constexpr const char* kNomeServico = "login no serviço";
  virtual ~ServicoLogin() = default;
  // Sends the access request; the reply text, empty without one.
  virtual std::string PedeAcesso() = 0;
  // Handles a non-empty access reply, already passed through DecodificaHTML.
  virtual void TrataAcesso(const std::string& resposta) = 0;
};

}  // namespace qv
