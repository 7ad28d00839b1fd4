#include "simulator/nucleo/carga_mlp.h"

namespace qv {

ResultadoCargaMLP CarregaMLP(const EntradaCargaMLP&, EstadoMLP&) { return {}; }
std::string EnderecoHistoricoIBOV(const EstadoMLP&) { return {}; }
void LeHistoricoIBOV(const std::string&, EstadoMLP&) {}
std::string HistoricoIBOVDeFechamentos(const std::vector<std::pair<std::string, double>>&) { return {}; }

}  // namespace qv
