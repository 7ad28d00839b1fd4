/*
 * Proposes a cut date from the first column of the last table row.
 */
#include "simulator/corte_mlp.h"

#include "common/conversoes.h"

namespace qv {

std::string PropostaCorteMLP(const std::vector<LinhaTabOperMLP>& tabela) {
  return DataHoraParaAMDHM(tabela.empty() ? std::string() : tabela.back()[0]);
}

}  // namespace qv
