#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

const char* NomeTabelaMLP(int) { return ""; }
bool TabelaEstatMLP::Tem(const std::string&) const { return false; }
TabelaEstatMLP TabelaDeDesenhoMLP(int) { return {}; }
TabelaEstatMLP TabelaSQNDeDesenho() { return {}; }

}  // namespace qv
