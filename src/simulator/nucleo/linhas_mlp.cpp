#include "simulator/nucleo/linhas_mlp.h"

namespace qv {

void FormataValorMLP(TabelaEstatMLP&, const std::string&, const std::string&, double, double, double, int, int, bool,
                     const FigurasLinhaMLP&) {}
void AdicionaLinhaSQN(TabelaEstatMLP&, const EstadoMLP&, double, double, double, double, double, double) {}

}  // namespace qv
