#include "customstudy/estudos_pers_janela.h"

namespace qv {

void EstudosPersDaJanela::LimpaEstPers(int /*janela: no custom study ran yet*/) {}
void EstudosPersDaJanela::z2_Generico(ContextoPintura& /*c*/, double /*W*/, const std::string& /*nome*/,
                                      int& /*slot: stays where it is*/) {}

}  // namespace qv
