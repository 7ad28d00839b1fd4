#include "chart/janela/servicos_pendentes.h"

namespace qv {


void LigacoesPendentes::DesenhaUltimoPreco(ContextoPintura&) {}

void CarteiraPendente::CarregaCART(int /*janela*/) {}

}  // namespace qv
