// The midday break-even hold of a "16h42" robot.
#include "robos/regras_saida_vx.h"

namespace qv {

// Until the hold has its rules, every robot follows its signal's exit.
DesfechoSaidaVX MeioDiaVX(PassoVX&, int, SinalRoboVX) { return DesfechoSaidaVX::SaidaSinal; }

}  // namespace qv
