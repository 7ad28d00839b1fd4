/*
 * Hands every caller the same function-local static by reference.
 */
#include "chart/servico_layout.h"

namespace qv {

ServicoLayout& ServicoDeLayout() {
  static ServicoLayout servico;
  return servico;
}

}  // namespace qv
