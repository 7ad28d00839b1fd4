#include "customstudy/estudos_pers_janela.h"

namespace qv {

void EstudosPersDaJanela::LimpaEstPers(int /*janela: no custom study ran yet*/) {}

}  // namespace qv
