#include "chart/janela/servicos_pendentes.h"

namespace qv {

void RoboPendente::DesenhaPainelRobo(ContextoPintura&) {}
void OrdensPendentes::OrdsGraf(ContextoPintura&) {}
void LigacoesPendentes::DesenhaUltimoPreco(ContextoPintura&) {}

void CarteiraPendente::CarregaCART(int /*janela*/) {}

}  // namespace qv
