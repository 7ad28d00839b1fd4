/*
 * Looks a key up in section "MAIN" of borvel.ind in the program folder.
 */
#include "market/lista_indices.h"

#include "common/arquivo_texto.h"
#include "platform/caminhos.h"

namespace qv {

std::string ValorIndices(std::string_view chave) {
  return LeValorPerfil(CaminhoPrograma("borvel.ind"), "MAIN", chave);
}

}  // namespace qv
