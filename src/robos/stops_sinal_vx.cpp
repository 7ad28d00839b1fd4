// The signal's stop gain and stop loss while its trade is open.
#include "robos/regras_saida_vx.h"

namespace qv {

// Until the stops have their rules, nothing fires.
DesfechoSaidaVX StopsSinalVX(PassoVX&, int, SinalRoboVX) { return DesfechoSaidaVX::Fim; }

}  // namespace qv
