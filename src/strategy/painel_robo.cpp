#include "strategy/painel_robo.h"

namespace qv {

void DesenhaPainelRobo(ContextoPintura& /*c: no robot yet*/) {}

}  // namespace qv
