#pragma once
// The quote host's contract page ("lista.asp", query A = the base code),
// the source of the MLP contract list. The request runs inside the click of
// the MLP box and waits with the window's events running; a second request
// while one is under way gets no reply, so a second click cannot start
// another.
#include "data/pega_url.h"
#include "strategy/window/modelo_estrategia.h"

#include <string>

namespace qv {

class FonteContratosWeb : public FonteContratos {
 public:
  explicit FonteContratosWeb(ServicosBusca busca) : busca_(busca) {}
  // The reply body; empty when the request failed, when the code is not a
  // base code (it never reaches the address) or while another is waiting.
  std::string Pagina(const std::string& codigo) override;
  bool Ocupada() const { return ocupada_; }

 private:
  ServicosBusca busca_;
  bool ocupada_ = false;
};

}  // namespace qv
