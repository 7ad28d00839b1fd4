#include "trading/ordens_grafico.h"

namespace qv {

void OrdsGraf(ContextoPintura& /*c: no order book yet*/) {}

}  // namespace qv
