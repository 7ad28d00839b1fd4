/*
 * Holds the process's one Sessao, built on the first call.
 */
#include "common/sessao.h"

namespace qv {

Sessao& SessaoAtual() {
  static Sessao sessao;
  return sessao;
}

}  // namespace qv
