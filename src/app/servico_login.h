#pragma once
// What the access window frmConecta asks of the service login before it
// sends the access request: the request's URL with the release stamp and the
// system report it carries. The service login implements it; the launcher's
// windows receive it when they are built (ServicosLancador).
#include <string>

namespace qv {

struct PedidoAcesso {
  std::string url;        // empty: no request (the window takes its no-reply road)
  std::string carimbo;    // the release stamp sent as Cotad=
  std::string relatorio;  // the system report, Base64 with its line breaks
};

class ServicoLogin {
 public:
  static constexpr const char* kNomeServico = "login no serviço";
  virtual ~ServicoLogin() = default;
  virtual PedidoAcesso PreparaAcesso() = 0;
};

}  // namespace qv
