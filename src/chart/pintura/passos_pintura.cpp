/*
 * Sorts its own copy of the step pointers; none may be null.
 */
#include "chart/pintura/passos_pintura.h"

#include <algorithm>

namespace qv {

PassosPintura PassosNaOrdem(PassosPintura passos) {
  std::stable_sort(passos.begin(), passos.end(), [](const PassoPintura* a, const PassoPintura* b) {
    // Enumerators compare by declaration order, so rearranging MomentoPintura rearranges the road.
    if (a->Momento() != b->Momento()) return a->Momento() < b->Momento();
    return a->Ordem() < b->Ordem();
  });
  return passos;
}

}  // namespace qv
