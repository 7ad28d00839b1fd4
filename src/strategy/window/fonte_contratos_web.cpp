/*
 * Fetches the contract page for a valid code, holding a busy flag so that nested calls come back
 * empty.
 */
#include "strategy/window/fonte_contratos_web.h"

#include "strategy/window/listas_ativos.h"

namespace qv {

std::string FonteContratosWeb::Pagina(const std::string& codigo) {
  if (ocupada_ || !CodigoContratoValido(codigo)) return {};
  ocupada_ = true;
  std::string r = PegaURL(busca_, SiteServicoPadrao() + "/lista.asp?A=" + codigo, "1", false);
  ocupada_ = false;
  return r;
}

}  // namespace qv
