#include "simulator/nucleo/evolucao_mlp.h"

namespace qv {

FigurasEvolucaoMLP DesenhaEvolucaoMLP(const std::vector<double>&, const std::vector<bool>&,
                                      const std::vector<std::string>&, double, double, double) {
  return {};
}
std::string LeituraEvolucaoMLP(const FigurasEvolucaoMLP&, const std::vector<std::string>&, double, double, int) {
  return {};
}

}  // namespace qv
