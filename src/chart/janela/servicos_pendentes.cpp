#include "chart/janela/servicos_pendentes.h"

namespace qv {


void CarteiraPendente::CarregaCART(int /*janela*/) {}

}  // namespace qv
