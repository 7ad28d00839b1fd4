#include "chart/janela/servicos_pendentes.h"

namespace qv {


void LigacoesPendentes::DesenhaUltimoPreco(ContextoPintura&) {}

void PaineisPendentes::z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) const {
  servicos_.Servico<ServicoEstudosPersJanela>().z2_Generico(c, W, nome, slot);
}
void PaineisPendentes::DesenhaSuperIndex(ContextoPintura&, double, const std::string&, int) const {}
void PaineisPendentes::DesenhaSinalContratos(ContextoPintura&, double, const std::string&, int) const {}
void PaineisPendentes::MarcaGaps(ContextoPintura&, double) const {}
void PaineisPendentes::ProcessaStratX(ContextoPintura&) const {}

void CarteiraPendente::CarregaCART(int /*janela*/) {}

}  // namespace qv
