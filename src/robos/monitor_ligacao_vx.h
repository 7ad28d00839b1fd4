#pragma once
// The remote monitor's link for the manager window (its socket Winsock1):
// one plain HTTP exchange per five-second slot on the raw client, in the
// window's event loop, never waiting on its thread. A connection that does
// not open within 3 s, a server silent for 3 s, an exchange not over
// within 4.5 s (before the next slot) or a reply over the monitor's size
// cap ends the exchange as failed. Opening a new exchange drops the one
// still open, unheard.
#include <functional>
#include <memory>
#include <string>

#include "platform/cliente_http_bruto.h"

namespace qv {

class LigacaoMonitorVX : private ClienteHttpBruto::Ouvinte {
 public:
  // `respondeu`: the reply whole, as received; `falhou`: why the exchange
  // failed (for the error records, never with the URL, which carries the
  // session token).
  LigacaoMonitorVX(std::function<void(const std::string&)> respondeu, std::function<void(const std::string&)> falhou);
  ~LigacaoMonitorVX() override;

  void Abre(const std::string& url);

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;

  std::function<void(const std::string&)> respondeu_, falhou_;
  std::unique_ptr<ClienteHttpBruto> cliente_;
};

}  // namespace qv
