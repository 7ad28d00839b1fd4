/*
 * Hands out the build's version numbers, as a struct or joined by dots: 1, 2 and 3 give "1.2.3".
 */
#include "common/versao.h"

#include "common/versao_gerada.h"

namespace qv {

VersaoPrograma Versao() { return {QUORVEX_VERSAO_MAIOR, QUORVEX_VERSAO_MENOR, QUORVEX_VERSAO_REVISAO}; }

std::string VersaoTexto() {
  const auto v = Versao();
  return std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao);
}

}  // namespace qv
