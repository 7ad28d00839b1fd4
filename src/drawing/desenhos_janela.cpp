#include "drawing/desenhos_janela.h"

namespace qv {

void DesenhosDaJanela::ApagaObjetos(int /*janela: no object drawn yet*/) {}

}  // namespace qv
